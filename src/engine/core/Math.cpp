/*
 * Vector and rotation helpers over GLM that settle what degenerate input gives. Direction maps
 * vectors too short to normalise to zero, and LookAlong tests for that zero, while ToEuler undoes
 * the rotation order that FromEuler fixes.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/noise.hpp>
#include <limits>

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool NearlyEqual(float a, float b) {
  // The second term keeps the tolerance above zero, so 0 and 0 pass the strict comparison.
  const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                   8 * std::numeric_limits<float>::denorm_min());
  return std::abs(b - a) < tolerance;
}

Vec3 Direction(const Vec3& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec3(0);
}

float AngleBetween(const Vec3& a, const Vec3& b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths < 1e-15f) return 0;
  // Rounding can push the quotient just past 1, where acos gives NaN.
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) {
  const Vec3 unit = Direction(normal);
  return v - unit * glm::dot(v, unit);
}

Quat RotationAbout(const Vec3& axis, float degrees) {
  return glm::angleAxis(glm::radians(degrees), Direction(axis));
}

Quat FromEuler(const Vec3& degrees) {
  return RotationAbout(kUp, degrees.y) * RotationAbout(kRight, degrees.x) *
         RotationAbout(kForward, degrees.z);
}

Vec3 ToEuler(const Quat& rotation) {
  const Vec3 right = rotation * kRight;
  const Vec3 up = rotation * kUp;
  const Vec3 forward = rotation * kForward;
  const float level = std::hypot(forward.x, forward.z);

  // A pitch of 30 tips forward down to y = -0.5, hence the minus sign.
  Vec3 radians(std::atan2(-forward.y, level), 0, 0);
  if (level > 1e-4f) {
    radians.y = std::atan2(forward.x, forward.z);
    radians.z = std::atan2(right.y, up.y);
  } else {
    // Looking straight up or down, yaw and roll turn about the same axis.
    radians.y = std::atan2(-right.z, right.x);
  }
  // Adding a turn first brings -90 to 270.
  return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quat LookAlong(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Direction(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Direction(glm::cross(up, z));
  // With `up` along z the cross product vanishes; for z = (0, 1, 0) the substitute is (1, 0, 0),
  // which gives x = (0, 0, 1).
  if (x == Vec3(0)) x = Direction(glm::cross(Vec3(z.y, z.z, -z.x), z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float PerlinNoise(float x, float y) {
  return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y)));
}
