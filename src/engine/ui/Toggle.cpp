/*
 * Keeps a toggle, its group and the objects that show its state in step. A click or a call goes
 * through SetIsOn, which settles the group first, then the shown objects, and raises the event
 * last. A toggle joins its group's list when enabled and leaves it when disabled, so a disabled
 * one neither blocks the others nor is switched off by them.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace ui {

REGISTER_TYPE(Toggle);
REGISTER_TYPE(ToggleGroup);

void ToggleGroup::Describe(Fields& field) {
  field("allowSwitchOff", allowSwitchOff);
}

void Toggle::Describe(Fields& field) {
  Selectable::Describe(field);
  field("isOn", isOn);
  field("group", group);
  field("whenOn", whenOn);
  field("whenOff", whenOff);
  field("onValueChanged", onValueChanged);
  field.Operation<bool>("SetIsOn", [this](bool on) { SetIsOn(on); });
}

void Toggle::SetIsOn(bool on) {
  if (isOn == on) return;
  // Set before the others go off: each of them asks MustStayOn, which lets it go because this one
  // is already on.
  isOn = on || MustStayOn();
  if (isOn) SwitchOthersOff();
  ShowState();
  onValueChanged.Raise(isOn);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
  LeaveGroup();
  group = newGroup;
  if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::OnEnable() {
  JoinGroup();
  ShowState();
}

void Toggle::OnDisable() {
  LeaveGroup();
  Selectable::OnDisable();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (event.IsLeftButton() && IsUsable()) SetIsOn(!isOn);
}

void Toggle::JoinGroup() {
  if (!group) return;
  // Leaving first keeps a toggle from being listed twice.
  LeaveGroup();
  group->toggles.emplace_back(this);
  if (isOn) SwitchOthersOff();
}

void Toggle::LeaveGroup() {
  if (group) std::erase(group->toggles, this);
}

bool Toggle::MustStayOn() const {
  if (!group || group->allowSwitchOff || !IsActiveAndEnabled()) return false;
  return std::ranges::none_of(
      group->toggles, [this](const Ref<Toggle>& other) { return other != this && other->isOn; });
}

void Toggle::SwitchOthersOff() {
  if (!group || !IsActiveAndEnabled()) return;
  // Works on a copy, as a listener may make toggles join or leave the group meanwhile.
  for (const Ref<Toggle>& other : std::vector(group->toggles)) {
    if (other && other != this) other->SetIsOn(false);
  }
}

void Toggle::ShowState() const {
  if (whenOn) whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace ui
