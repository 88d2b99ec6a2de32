/*
 * Samples animation clips into poses and blends poses. Sample writes to the bones its channels
 * name and leaves the others alone, so the caller supplies a filled pose, and Mix then moves one
 * pose towards another bone by bone.
 */
#include "engine/animation/Pose.h"

#include <algorithm>

namespace animation {
namespace {

using Channel = render::Model::Channel;

/// By the shorter way round.
Quat MixRotations(const Quat& from, const Quat& to, float share) {
  // q and -q are the same rotation, so a negative dot product means the other sign of `to` is
  // nearer. The weighted sum is not of unit length, hence the normalize.
  return glm::normalize(from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share));
}

// Keys hold x, y, z, w, while the quaternion is built with w first.
Quat ToRotation(const Vec4& key) {
  return {key.w, Vec3(key)};
}

void SampleChannel(const Channel& channel, float time, BonePose& bone) {
  const std::vector<float>& times = channel.times;
  // With keys at 0, 1 and 2, time 1.5 gives later = 2, so keys 1 and 2 are mixed half and half.
  // Before the first key or from the last one on, both indices name the same key, which holds the
  // value there. A channel needs at least one key.
  const std::size_t later = std::ranges::upper_bound(times, time) - times.begin();
  const std::size_t before = later == 0 ? 0 : later - 1;
  const std::size_t after = std::min(later, times.size() - 1);
  const float share = InverseLerp(times[before], times[after], time);
  const Vec4& from = channel.values[before];
  const Vec4& to = channel.values[after];

  if (channel.property == Channel::Property::Rotation) {
    bone.rotation = MixRotations(ToRotation(from), ToRotation(to), share);
  } else {
    (channel.property == Channel::Property::Scale ? bone.scale : bone.position) =
        Lerp(from, to, share);
  }
}

}  // namespace

void Sample(const render::Model::Clip& clip, float time, Pose& pose) {
  for (const Channel& channel : clip.channels) SampleChannel(channel, time, pose[channel.node]);
}

void Mix(Pose& pose, const Pose& other, float share) {
  for (std::size_t i = 0; i < pose.size(); ++i) {
    pose[i] = {Lerp(pose[i].position, other[i].position, share),
               MixRotations(pose[i].rotation, other[i].rotation, share),
               Lerp(pose[i].scale, other[i].scale, share)};
  }
}

}  // namespace animation
