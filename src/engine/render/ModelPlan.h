#pragma once

#include "engine/scene/ObjectPlan.h"

namespace render {

/// What the "model" key of a scene file stands for: a child for each of the model's nodes.
ObjectPlan PlanOfModel(const std::string& name);

}  // namespace render
