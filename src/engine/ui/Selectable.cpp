/*
 * Tracks how many pointers are over and pressing a control, and turns that into tint and scale.
 * The pointer handlers only change the counts and the focus; Dress eases the visible looks towards
 * them. All controls share one focus reference, which PointerRouter drops at each press before the
 * pressed control can take it.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"

namespace ui {
namespace {

constexpr float kLookSeconds = 0.07f;

Ref<Selectable> focused;

void Approach(float& shown, bool on) {
  // Moves at a steady rate: a frame of 0.035 seconds covers half the way.
  shown = Clamp01(shown + (on ? 1.f : -1.f) * Clock::RealFrameTime() / kLookSeconds);
}

}  // namespace

Selectable* Selectable::Focused() {
  return focused.Get();
}

void Selectable::DropFocus() {
  focused = nullptr;
}

void Selectable::TakeFocus() {
  focused = this;
}

void Selectable::Describe(Fields& field) {
  field("interactable", interactable);
  field("hoverBrightness", hoverBrightness);
  field("pressedBrightness", pressedBrightness);
  field("pressedScale", pressedScale);
  field("disabledColor", disabledColor);
  field.Operation<bool>("SetInteractable", [this](bool on) { SetInteractable(on); });
}

void Selectable::Dress(Placement& placement) {
  const bool usable = interactable && placement.interactable;
  // Each call advances the looks by a frame's time, so calling Dress twice in a frame would double
  // their speed.
  Approach(hoverShown, usable && pointersOver > 0);
  Approach(pressShown, usable && pointersDown > 0);
  // The press is blended last, so a full press shows pressedBrightness whether or not the control
  // is hovered.
  const float brightness =
      Lerp(Lerp(1.f, hoverBrightness, hoverShown), pressedBrightness, pressShown);
  placement.tint = placement.tint * (kWhite * brightness).WithAlpha(1);
  if (!usable) placement.tint = placement.tint * disabledColor;
  placement.Distort(placement.size / 2.f, Vec2(Lerp(1.f, pressedScale, pressShown)));
}

bool Selectable::IsUsable() const {
  return interactable && IsActiveAndEnabled() && PlacementOf(Object()).interactable;
}

void Selectable::OnDisable() {
  hoverShown = pressShown = 0;
  // The counts survive when only the object goes inactive, since releases are still due then.
  if (!IsEnabled()) pointersOver = pointersDown = 0;
  if (focused == this) DropFocus();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
  if (!event.IsLeftButton()) return;
  // Counted even when the control is unusable, so that the release balances it.
  ++pointersDown;
  if (IsUsable()) TakeFocus();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
  // A release may come after OnDisable has cleared the count, hence the floor of 0.
  if (event.IsLeftButton()) pointersDown = std::max(pointersDown - 1, 0);
}

}  // namespace ui
