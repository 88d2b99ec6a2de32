#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Rect.h"

namespace ui {

/// Moves a larger child behind its rectangle by drags and the wheel, and lets it glide on.
class ScrollView : public Element, public DragReceiver, public WheelReceiver {
 public:
  void Describe(Fields& field) override;
  void Shape(Placement& placement) override;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  /// A child of this object. It stays where it is along an axis on which it fits.
  Ref<Rect> content;
  bool horizontal = false;
  bool vertical = true;

 protected:
  void OnDisable() override;

 private:
  void OnFrame() override;

  /// `distance` is in canvas units.
  void Scroll(Vec2 distance);
  void KeepInView(int axis, Vec2 viewSize);
  void PlaceThumb(Vec2 viewSize);

  /// Shows, within its parent, which part of the content is in view.
  Ref<Rect> thumb;

  bool dragging = false;
  /// In canvas units: the drag since the last frame, and the speed per second.
  Vec2 dragged{0};
  Vec2 velocity{0};
};

}  // namespace ui
