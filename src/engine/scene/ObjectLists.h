#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// Switches every object of a list on or off, in order; empty entries are skipped.
inline void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool on) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(on);
  }
}
