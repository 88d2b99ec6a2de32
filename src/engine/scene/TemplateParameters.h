#pragma once

#include "engine/scene/Node.h"

/// A template's object with "$name", "$name..." and "${name}" replaced by the values of `with`, or
/// else by the defaults under the template's own "parameters".
Node ApplyParameters(const Node& templateFile, const Node& with);
