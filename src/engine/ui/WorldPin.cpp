#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Element.h"
#include "engine/ui/Rect.h"

namespace ui {

/// Keeps the pivot of its Rect over an object of the 3D scene, and hides it while that is behind
/// the camera or far away.
class WorldPin final : public Element {
 public:
  void Describe(Fields& field) override {
    field("target", target);
    field("offset", offset);
    field("fullSizeDistance", fullSizeDistance);
    field("maxDistance", maxDistance);
  }

  void Shape(Placement& placement) override {
    const render::Camera* camera = render::Camera::Newest();
    placement.shown = camera && target && target->IsActive();
    if (!placement.shown) return;
    const Vec3 point = camera->WorldToScreen(target->transform.Position() + offset);
    placement.shown = point.z > camera->nearClip && point.z < maxDistance;
    if (!placement.shown) return;

    const Vec2 pivot = GetComponent<Rect>().Pivot() * placement.size;
    placement.origin += Vec2(point) - placement.ToScreen(pivot);
    placement.Distort(pivot, Vec2(std::clamp(fullSizeDistance / point.z, kSmallestScale, 1.f)));
  }

 private:
  static constexpr float kSmallestScale = 0.5f;

  Ref<SceneObject> target;
  /// Metres, in world space.
  Vec3 offset{0, 2, 0};
  /// Metres from the camera; beyond the first it shrinks.
  float fullSizeDistance = 8;
  float maxDistance = 80;
};

REGISTER_TYPE(WorldPin);

}  // namespace ui
