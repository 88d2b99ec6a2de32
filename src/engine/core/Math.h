#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is in metres: x right, y up, z forward; a positive yaw turns right. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// An axis-aligned rectangle whose origin is its bottom left corner.
struct Area {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
  }
  bool operator==(const Area&) const = default;
};

inline float Clamp01(float value) {
  return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Blends from `from` to `to`; `t` is limited to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, in [0, 1]; 0 when the two are equal.
float InverseLerp(float from, float to, float value);

/// Equal to within a millionth of the larger magnitude.
bool NearlyEqual(float a, float b);

/// The unit vector along `v`, or zero when `v` is no longer than 0.00001.
Vec3 Direction(const Vec3& v);

/// The angle between two vectors, in [0, 180]; 0 when either has no length.
float AngleBetween(const Vec3& a, const Vec3& b);

/// The part of `v` that is perpendicular to `normal`.
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal);

Quat RotationAbout(const Vec3& axis, float degrees);

/// Rotates about z, then x, then y.
Quat FromEuler(const Vec3& degrees);

/// The inverse of FromEuler, with every angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);

/// The rotation whose forward axis points along `forward`; none when that has no length.
Quat LookAlong(const Vec3& forward, const Vec3& up = kUp);

/// Smooth two-dimensional noise in [0, 1].
float PerlinNoise(float x, float y);
