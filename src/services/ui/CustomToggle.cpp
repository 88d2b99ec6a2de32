/*
 * Keeps a toggle's value, its graphics and its group in step. Clicks and submits go through Set,
 * which changes the value and then tells the group. The group answers through SetValue, which
 * raises the event but does not report back, so the two do not call each other endlessly. Toggles
 * are registered with their group while they are enabled.
 */
#include "services/ui/CustomToggle.h"

#include <algorithm>

namespace ZeltDev::UIUtilities::UIComponents::CustomToggle {

REGISTER_TYPE(CustomToggle);
REGISTER_TYPE(CustomToggleGroup);

void CustomToggle::Describe(Fields& field) {
  Selectable::Describe(field);
  field("isOn", isOn);
  field("onValueChanged", onValueChanged);
  field("toggleTransition", toggleTransition);
  field("graphics", graphics);
  field("customToggleGroup", customToggleGroup);
  field.Operation<bool>("Set", [this](bool value) { Set(value); });
  field.Operation<bool>("SetValue", [this](bool value) { SetValue(value); });
  field.Operation<bool>("SetValueWithoutNotify", [this](bool on) { SetValueWithoutNotify(on); });
  field.Operation("OnAnimationApplied", [this] { OnAnimationApplied(); });
}

void CustomToggle::Set(bool value) {
  if (isOn == value) return;
  SetValue(value);
  if (customToggleGroup) customToggleGroup->NotifyToggle(*this);
}

void CustomToggle::SetValue(bool value) {
  // The new value is stored before the event, so handlers that read the toggle see it. An
  // unchanged value causes neither an effect nor an event.
  if (std::exchange(isOn, value) == value) return;
  PlayEffect(toggleTransition == ToggleTransition::None);
  onValueChanged.Raise(isOn);
}

void CustomToggle::SetValueWithoutNotify(bool value) {
  isOn = value;
  // Plays even when the value is unchanged, which lets OnEnable bring the graphics in line at
  // once.
  PlayEffect(true);
}

void CustomToggle::PlayEffect(bool instant) {
  constexpr float kFadeSeconds = 0.1f;
  for (const Ref<ui::Graphic>& graphic : graphics) {
    graphic->CrossFadeAlpha(isOn ? 1 : 0, instant ? 0 : kFadeSeconds, true);
  }
}

void CustomToggle::OnAnimationApplied() {
  if (graphics.empty()) return;
  const bool shown = !NearlyEqual(graphics.front()->FadeColor().a, 0);
  if (shown == isOn) return;
  Set(shown);
  Set(!shown);
}

void CustomToggle::OnSubmit() {
  if (IsUsable()) Set(!isOn);
}

void CustomToggle::OnPointerClick(const ui::PointerEvent& event) {
  if (event.IsLeftButton()) OnSubmit();
}

void CustomToggle::OnEnable() {
  if (customToggleGroup) {
    customToggleGroup->RegisterToggle(*this);
    customToggleGroup->NotifyToggle(*this);
  }
  // Comes last, so the graphics show at once whatever value the group's handling has left.
  SetValueWithoutNotify(isOn);
}

void CustomToggle::OnDisable() {
  if (customToggleGroup) customToggleGroup->UnregisterToggle(*this);
  Selectable::OnDisable();
}

void CustomToggle::OnDestroy() {
  if (customToggleGroup) customToggleGroup->EnsureValidState();
}

void CustomToggleGroup::Describe(Fields& field) {
  field("allowSwitchOff", allowSwitchOff);
  field.State("toggles", toggles);
}

void CustomToggleGroup::RegisterToggle(CustomToggle& toggle) {
  // A toggle is listed once, however often it registers; a second entry would make the group treat
  // it twice.
  if (std::count(toggles.begin(), toggles.end(), &toggle) == 0) toggles.emplace_back(&toggle);
}

void CustomToggleGroup::UnregisterToggle(CustomToggle& toggle) {
  std::erase(toggles, &toggle);
}

void CustomToggleGroup::NotifyToggle(CustomToggle& toggle) {
  // Handlers may switch toggles off and so change the list.
  for (const Ref<CustomToggle>& other : std::vector(toggles)) {
    if (other != &toggle) other->SetValue(false);
  }
  // With the toggles A, B and C and A just switched off, B goes on, being the first other one in
  // list order. Without another toggle, A stays off.
  if (toggle.IsOn() || allowSwitchOff) return;
  if (CustomToggle* next = FindInActiveToggle(toggle)) next->SetValue(true);
}

CustomToggle* CustomToggleGroup::FindInActiveToggle(const CustomToggle& except) const {
  for (const Ref<CustomToggle>& toggle : toggles) {
    if (toggle != &except && !toggle->IsOn()) return toggle.Get();
  }
  return nullptr;
}

// Restores the rule that some toggle is on unless all may be off, for example after the toggle
// that was on is destroyed. The first registered one is chosen, and no events are raised.
void CustomToggleGroup::EnsureValidState() {
  if (toggles.empty() || allowSwitchOff || AnyTogglesOn()) return;
  // Works on a copy, so the loop does not depend on the list staying as it is.
  const std::vector registered = toggles;
  for (const Ref<CustomToggle>& toggle : registered) toggle->SetValueWithoutNotify(false);
  registered.front()->SetValueWithoutNotify(true);
}

bool CustomToggleGroup::AnyTogglesOn() const {
  return std::ranges::any_of(toggles, [](const auto& toggle) { return toggle->IsOn(); });
}

}  // namespace ZeltDev::UIUtilities::UIComponents::CustomToggle
