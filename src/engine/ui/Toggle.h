#pragma once

#include <vector>

#include "engine/scene/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace ui {

class Toggle;

/// Keeps at most one of its enabled toggles on.
class ToggleGroup final : public Component {
 public:
  void Describe(Fields& field) override;

  /// Whether the one that is on may be switched off.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> toggles;
};

/// A control that a click switches on and off.
class Toggle final : public Selectable, public ClickReceiver {
 public:
  void Describe(Fields& field) override;

  bool IsOn() const { return isOn; }

  /// In a group, the toggle that was on reports going off before this one reports going on. One
  /// that the group does not let go off reports that it is on.
  void SetIsOn(bool on);

  void SetGroup(ToggleGroup* newGroup);

  BoundEvent<bool> onValueChanged;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent& event) override;

  void JoinGroup();
  void LeaveGroup();
  bool MustStayOn() const;
  void SwitchOthersOff();
  void ShowState() const;

  bool isOn = false;
  Ref<ToggleGroup> group;
  /// Objects that are active in one state only.
  Ref<SceneObject> whenOn;
  Ref<SceneObject> whenOff;
};

}  // namespace ui
