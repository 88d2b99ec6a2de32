#include <glm/ext/matrix_transform.hpp>

#include "engine/physics/Raycast.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace render {
namespace {

// In metres.
constexpr float kDrawDistance = 110;
constexpr float kRayStart = 1;
constexpr float kFadeHeight = 4;
/// Keeps the shadow clear of a road that is drawn a little off its collider.
constexpr float kLift = 0.03f;

/// A disc of diameter 1 in the ground plane that fades towards its rim.
Vertices SoftDisc() {
  constexpr unsigned kSegments = 16;
  Vertices vertices;
  for (const auto& [radius, alpha] :
       {std::pair{0.f, 1.f}, {0.25f, 0.85f}, {0.4f, 0.25f}, {0.5f, 0.f}}) {
    for (unsigned i = 0; i <= kSegments; ++i) {
      const float angle = 360.f * static_cast<float>(i % kSegments) / kSegments;
      vertices.Add(RotationAbout(kUp, angle) * kForward * radius, kWhite.WithAlpha(alpha));
    }
  }
  vertices.JoinRows(kSegments + 1);
  return vertices;
}

/// A soft dark patch on the road below its object; where there is no road, at the object itself.
class BlobShadow final : public Drawable {
 public:
  void Describe(Fields& field) override {
    field("size", size);
    field("opacity", opacity);
    field("color", color);
  }

  void Submit(DrawList& list) override {
    static const Geometry disc(SoftDisc());
    const Vec3 origin = GetTransform().Position();
    if (!list.view.Sees({origin - kFadeHeight, origin + kFadeHeight}, kDrawDistance)) return;

    const physics::RayHit ground = GroundBelow(origin);
    const float strength = InverseLerp(kFadeHeight, 0, origin.y - ground.point.y);
    list.Add({.geometry = &disc,
              .surface = &kVeil,
              .color = color.WithAlpha(opacity * strength),
              .transform = LyingOn(ground),
              .stage = DrawItem::Stage::Shadow});
  }

 private:
  physics::RayHit GroundBelow(const Vec3& origin) const {
    return physics::Raycast(origin + kUp * kRayStart, -kUp, kRayStart + 2 * kFadeHeight,
                            {physics::Layer::Road})
        .value_or(physics::RayHit{origin, GetTransform().Up(), 0});
  }

  Mat4 LyingOn(const physics::RayHit& ground) const {
    const Vec3 along = ProjectOnPlane(GetTransform().Forward(), ground.normal);
    const Mat4 placed = glm::translate(Mat4{1}, ground.point + ground.normal * kLift);
    return glm::scale(placed * glm::mat4_cast(LookAlong(along, ground.normal)),
                      {size.x, 1, size.y});
  }

  /// Width and length, in metres.
  Vec2 size{0.9f, 1.6f};
  float opacity = 0.45f;
  Color color{0.03f, 0.04f, 0.12f};
};

REGISTER_TYPE(BlobShadow);

}  // namespace
}  // namespace render
