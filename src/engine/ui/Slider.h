#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Selectable.h"

namespace ui {

/// Chooses a number by a press or a drag from left to right.
class Slider final : public Selectable, public DragReceiver {
 public:
  Slider() { pressedScale = 1; }

  void Describe(Fields& field) override;
  void Shape(Placement& placement) override;

  float Value() const { return value; }
  /// Keeps to the range, and raises the event when that is a change.
  void SetValue(float newValue);

  BoundEvent<float> onValueChanged;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  /// Spans its parent from the left up to the value.
  Ref<Rect> fill;
  /// Travels along its parent.
  Ref<Rect> handle;
};

}  // namespace ui
