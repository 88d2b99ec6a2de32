#pragma once

#include <vector>

#include "engine/render/Model.h"

namespace animation {

/// Where a bone is, relative to its parent.
struct BonePose {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
};

/// One entry for each node of the model that holds the clips.
using Pose = std::vector<BonePose>;

/// Sets what the clip animates to its value at `time`, and leaves the rest.
void Sample(const render::Model::Clip& clip, float time, Pose& pose);

/// Moves `pose` that share of the way to `other`.
void Mix(Pose& pose, const Pose& other, float share);

}  // namespace animation
