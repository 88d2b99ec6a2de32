/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. A press
 * or drag turns the pointer's place along the track into a value for SetValue, and Shape later
 * derives the anchors from that value.
 */
#include "engine/ui/Slider.h"

namespace ui {

REGISTER_TYPE(Slider);

void Slider::Describe(Fields& field) {
  Selectable::Describe(field);
  field("value", value);
  field("minValue", minValue);
  field("maxValue", maxValue);
  field("fill", fill);
  field("handle", handle);
  field("onValueChanged", onValueChanged);
}

void Slider::Shape(Placement&) {
  // A value of 25 from 0 to 100 gives 0.25: the fill spans 0 to 0.25, and both of the handle's
  // horizontal anchors sit at 0.25.
  const float share = InverseLerp(minValue, maxValue, value);
  if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
  if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

void Slider::SetValue(float newValue) {
  // Written so that NaN fails the comparison and becomes minValue.
  newValue = newValue > minValue ? glm::min(newValue, maxValue) : minValue;
  if (std::exchange(value, newValue) != newValue) onValueChanged.Raise(newValue);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  // Makes the value jump to the pointer at once, before any movement.
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!event.IsLeftButton() || !IsUsable()) return;
  // The handle's anchors are fractions of its parent, so the pointer is measured there. On a track
  // 200 wide, a press at 50 gives 0.25, or 2.5 in a range from 0 to 10.
  const Placement track = PlacementOf(handle ? *handle->Object().Parent() : Object());
  const float share = InverseLerp(0, track.size.x, track.ToLocal(event.position).x);
  SetValue(Lerp(minValue, maxValue, share));
}

}  // namespace ui
