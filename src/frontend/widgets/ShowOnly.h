#pragma once

#include <vector>

#include "engine/scene/ObjectLists.h"

/// Switches all objects off and then one of them on, so that it is enabled anew.
inline void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int index) {
  SetAllActive(objects, false);
  objects.at(index)->SetActive(true);
}
