/*
 * Moves a toggle's handle along its parent and tells other components how far it has come.
 * PlayEffect starts a routine that follows a curve, sets the current value and raises
 * OnToggleLerpValueChange at each step. Modules listen to that event while enabled, and
 * SwitcherColorChange turns the progress into colours. Setting the value without notifying goes
 * straight to the end and raises the same event with a progress of 1.
 */
#include "services/ui/Switcher.h"

#include "engine/core/Clock.h"

namespace ZeltDev::UIUtilities::UIComponents::CustomToggle {

REGISTER_TYPE(Switcher);
REGISTER_TYPE(SwitcherModule);
REGISTER_TYPE(SwitcherColorChange);

void Switcher::Describe(Fields& field) {
  CustomToggle::Describe(field);
  field("handleRect", handleRect);
  field("reverseValue", reverseValue);
  field("maxValue", maxValue);
  field("minValue", minValue);
  field("currentValue", currentValue);
  field("OnToggleLerpValueChange", OnToggleLerpValueChange);
  field("animationCurve", animationCurve);
  field("speedAnimation", speedAnimation);
  field.State("animationCurveTime", animationCurveTime);
}

void Switcher::SetValueWithoutNotify(bool value) {
  CustomToggle::SetValueWithoutNotify(value);
  SetCurrentValue(value ? maxValue : minValue);
  OnToggleLerpValueChange.Raise(value, 1);
}

void Switcher::SetHandleRect(ui::Rect* handle) {
  if (!handle) return;
  handleRect = handle;
  PlaceHandle();
}

void Switcher::SetCurrentValue(float value) {
  if (std::exchange(currentValue, value) != value) PlaceHandle();
}

float Switcher::NormalizedValue() const {
  // Equal ends would mean dividing by zero, so they count as 0.
  return NearlyEqual(minValue, maxValue) ? 0 : InverseLerp(minValue, maxValue, currentValue);
}

void Switcher::PlaceHandle() const {
  if (!handleRect) return;
  const float x = reverseValue ? 1 - NormalizedValue() : NormalizedValue();
  // Both anchors have the same x, so the handle keeps its width and stands at that share of the
  // parent, over its full height. Reversed, 0.25 becomes 0.75.
  handleRect->SetAnchors({x, 0}, {x, 1});
}

void Switcher::PlayEffect(bool instant) {
  CustomToggle::PlayEffect(instant);
  // An earlier slide has to stop first, or two routines would pull the handle in opposite
  // directions.
  slide.Stop();
  if (!Object().IsActive()) return;
  // IsOn must already hold the new value here. The slide begins at the far end even if the last
  // one was stopped halfway.
  slide = Start(IsOn() ? Slide(minValue, maxValue) : Slide(maxValue, minValue));
}

Routine Switcher::Slide(float from, float to) {
  constexpr float kStepSeconds = 0.001f;
  animationCurveTime = 0;
  while (IsEnabled()) {
    co_await Wait::Seconds(kStepSeconds);
    // At the default speed of 6, a frame of 0.02 seconds adds 0.12 of curve time.
    animationCurveTime += speedAnimation * Clock::FrameTime();
    const float progress = animationCurve.Evaluate(animationCurveTime);
    // Rounding could keep a blend from ever arriving.
    SetCurrentValue(progress >= 1 ? to : Lerp(from, to, progress));
    // The direction stands for the state: sliding from minValue up to maxValue means on.
    OnToggleLerpValueChange.Raise(from <= to, progress);
    // The exact comparison works because the target itself is stored once progress reaches 1. A
    // curve that stays below 1 can keep the routine running until the switcher is disabled.
    if (CurrentValue() == to) co_return;
  }
}

void SwitcherModule::Describe(Fields& field) {
  field("switcher", switcher);
}

void SwitcherModule::OnEnable() {
  if (!switcher) switcher = &GetComponent<Switcher>();
  ListenWhileEnabled(switcher->OnToggleLerpValueChange,
                     [this](bool isOn, float lerpValue) { OnChangeSwitcher(isOn, lerpValue); });
}

void SwitcherColorChange::Describe(Fields& field) {
  SwitcherModule::Describe(field);
  field("imageObjects", imageObjects);
  field("colorImageOff", colorImageOff);
  field("colorImageOn", colorImageOn);
  field.State("toggleIsOn", toggleIsOn);
}

void SwitcherColorChange::OnStart() {
  // Shows the right colours at once, without waiting for a slide; switcher has to be filled in by
  // OnEnable before this.
  OnChangeSwitcher(switcher->IsOn(), 1);
}

void SwitcherColorChange::OnChangeSwitcher(bool isOn, float lerpValue) {
  toggleIsOn = isOn;
  const std::vector<Color>& from = isOn ? colorImageOff : colorImageOn;
  const std::vector<Color>& to = isOn ? colorImageOn : colorImageOff;
  for (std::size_t i = 0; i < imageObjects.size(); ++i) {
    // Both colour lists need an entry for each image, since at() throws on a missing one. When
    // turning on, 0.25 is a quarter of the way from the off colour to the on colour.
    imageObjects[i]->SetColor(Lerp(from.at(i), to.at(i), lerpValue));
  }
}

}  // namespace ZeltDev::UIUtilities::UIComponents::CustomToggle
