/*
 * Describes a scene's light and fog and draws its sky. On creation it bakes the colours into two
 * meshes of rings around an axis: a dome about the vertical and a sun with its halo about the
 * sun's direction. SubmitSky then places both around the eye in each list.
 */
#include "engine/render/Environment.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/DrawList.h"

namespace render {
namespace {

constexpr unsigned kRingSegments = 24;
constexpr float kSkyElevation = 15;
constexpr float kZenithElevation = 60;
/// Degrees from the sun's centre.
constexpr float kDiscRadius = 1.8f;
constexpr float kHaloRadius = 24;

const Surface kSkySurface{.unlit = true, .fog = false, .doubleSided = true};

/// Adds a closed circle of directions, `angle` degrees away from `axis`.
void AddRing(Vertices& vertices, const Vec3& axis, float angle, const Color& color) {
  // The up vector must not be parallel to the axis, so a nearly vertical one, such as the dome's,
  // takes forward instead.
  const Quat towardsAxis = LookAlong(axis, std::abs(axis.y) > 0.99f ? kForward : kUp);
  // The last vertex repeats the first, and the modulo gives it exactly the same angle, so the ring
  // closes without a gap.
  for (unsigned i = 0; i <= kRingSegments; ++i) {
    const float around = 360.f * static_cast<float>(i % kRingSegments) / kRingSegments;
    // Read from the right: tilt forward by the angle, spin it around, then turn the whole towards
    // the axis.
    vertices.Add(
        towardsAxis * RotationAbout(kForward, around) * RotationAbout(kUp, angle) * kForward,
        color);
  }
}

float EaseOut(float t) {
  return t * (2 - t);
}

}  // namespace

REGISTER_TYPE(Environment);

void Environment::Describe(Fields& field) {
  field("sunDirection", light.sunDirection);
  field("sunColor", light.sunColor);
  field("sunStrength", light.sunStrength);
  field("skyAmbient", light.skyAmbient);
  field("groundAmbient", light.groundAmbient);
  field("rimColor", light.rimColor);
  field("zenithColor", zenithColor);
  field("skyColor", skyColor);
  field("horizonColor", fog.color);
  field("sunGlow", sunGlow);
  field("fogStart", fog.start);
  field("fogEnd", fog.end);
  field("fogMax", fog.max);
}

void Environment::OnCreate() {
  // The colours and the sun's direction are fixed in the vertices here; later changes to light or
  // fog do not reach the sky.
  dome = Geometry(BuildDome());
  sun = Geometry(BuildSun());
}

Color Environment::SkyAt(float elevation) const {
  // A slow start keeps fogged ground from meeting the sky in a line.
  const Color low = Lerp(fog.color, skyColor, glm::smoothstep(-3.f, kSkyElevation + 3, elevation));
  if (elevation <= 0) return fog.color;
  // At 15 degrees, low is about 94% skyColor. InverseLerp gives 0.1, which eases to 0.19, so the
  // result lies 19% of the way to zenithColor.
  return Lerp(low, zenithColor,
              EaseOut(InverseLerp(kSkyElevation - 5, kZenithElevation, elevation)));
}

Vertices Environment::BuildDome() const {
  Vertices vertices;
  // Closed below the horizon, so that it covers every pixel that nothing else does.
  for (float elevation : {-90.f, 0.f, 3.f, 7.f, 11.f, 15.f, 21.f, 30.f, 43.f, 60.f, 90.f}) {
    // Rings are measured from straight up, so elevation -90 becomes 180 degrees, and the first and
    // last rings shrink to points.
    AddRing(vertices, kUp, 90 - elevation, SkyAt(elevation));
  }
  vertices.JoinRows(kRingSegments + 1);
  return vertices;
}

Vertices Environment::BuildSun() const {
  const Vec3 axis = Direction(light.sunDirection);
  // A glow of alpha 0 hides the disc too, not just the halo.
  const Color disc = Lerp(sunGlow, kWhite, 0.7f).WithAlpha(sunGlow.a > 0 ? 1 : 0);
  Vertices vertices;
  for (float angle : {0.f, kDiscRadius}) AddRing(vertices, axis, angle, disc);
  for (float share : {0.02f, 0.08f, 0.18f, 0.35f, 0.6f, 1.f}) {
    // At share 0.02 this is about 1.41, which lifts the default alpha of 0.5 to 0.71; at share 1
    // it is 0, so the halo ends without an edge.
    const float strength = 1.5f * std::pow(1 - share, 3.f);
    AddRing(vertices, axis, Lerp(kDiscRadius, kHaloRadius, share),
            sunGlow.WithAlpha(sunGlow.a * strength));
  }
  vertices.JoinRows(kRingSegments + 1);
  return vertices;
}

void Environment::SubmitSky(DrawList& list, float radius) const {
  // Centred on the eye, the sky never comes nearer as the camera moves, and its radius does not
  // change how it looks.
  const Mat4 transform = glm::scale(glm::translate(Mat4{1}, list.view.eye), Vec3{radius});
  constexpr auto kSky = DrawItem::Stage::Sky;
  // The dome goes in before the sun: both have the same stage and distance, so this order decides
  // that the sun blends over it.
  list.Add({.geometry = &dome, .surface = &kSkySurface, .transform = transform, .stage = kSky});
  list.Add({.geometry = &sun, .surface = &kVeil, .transform = transform, .stage = kSky});
}

}  // namespace render
