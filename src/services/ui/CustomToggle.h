#pragma once

#include <vector>

#include "engine/scene/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace ZeltDev::UIUtilities::UIComponents::CustomToggle {

class CustomToggleGroup;

/// An on/off control that fades graphics in and out.
class CustomToggle : public ui::Selectable, public ui::ClickReceiver {
 public:
  enum class ToggleTransition { None, Fade };

  void Describe(Fields& field) override;

  bool IsOn() const { return isOn; }
  CustomToggleGroup* Group() const { return customToggleGroup.Get(); }

  /// Raises the event and tells the group, when the value is another.
  void Set(bool value);
  /// The same, without telling the group.
  void SetValue(bool value);
  virtual void SetValueWithoutNotify(bool value);

  /// For after an animation has changed the graphics: when they no longer show the value, it is
  /// flipped twice.
  void OnAnimationApplied();

  void OnSubmit() override;

  BoundEvent<bool> onValueChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerClick(const ui::PointerEvent& event) override;

  virtual void PlayEffect(bool instant);

 private:
  bool isOn = false;
  ToggleTransition toggleTransition = ToggleTransition::Fade;
  std::vector<Ref<ui::Graphic>> graphics;
  Ref<CustomToggleGroup> customToggleGroup;
};

/// Keeps at most one of its enabled toggles on, and exactly one unless all may be off.
class CustomToggleGroup final : public Component {
 public:
  void Describe(Fields& field) override;

  void RegisterToggle(CustomToggle& toggle);
  void UnregisterToggle(CustomToggle& toggle);
  void NotifyToggle(CustomToggle& toggle);
  void EnsureValidState();
  bool AnyTogglesOn() const;

 private:
  void OnEnable() override { EnsureValidState(); }
  void OnStart() override { EnsureValidState(); }

  /// The first other toggle that is off, or null.
  CustomToggle* FindInActiveToggle(const CustomToggle& except) const;

  bool allowSwitchOff = false;
  std::vector<Ref<CustomToggle>> toggles;
};

}  // namespace ZeltDev::UIUtilities::UIComponents::CustomToggle
