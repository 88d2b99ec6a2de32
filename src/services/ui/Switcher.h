#pragma once

#include <vector>

#include "engine/ui/Curve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "services/ui/CustomToggle.h"

namespace ZeltDev::UIUtilities::UIComponents::CustomToggle {

/// A toggle whose handle slides from one end of its parent to the other, on game time.
class Switcher : public CustomToggle {
 public:
  /// With the state that is being slid to, and the curve's value.
  using ToggleControllerEvent = BoundEvent<bool, float>;

  void Describe(Fields& field) override;
  void SetValueWithoutNotify(bool value) override;

  ui::Rect* HandleRect() const { return handleRect.Get(); }
  /// Null is ignored.
  void SetHandleRect(ui::Rect* handle);

  virtual float CurrentValue() const { return currentValue; }
  virtual void SetCurrentValue(float value);

  float NormalizedValue() const;
  /// Leaves the handle where it is.
  void SetNormalizedValue(float share) { currentValue = Lerp(minValue, maxValue, share); }

  ToggleControllerEvent OnToggleLerpValueChange;

 protected:
  void PlayEffect(bool instant) override;

 private:
  Routine Slide(float from, float to);
  void PlaceHandle() const;

  Ref<ui::Rect> handleRect;
  bool reverseValue = false;
  float maxValue = 1;
  float minValue = 0;
  float currentValue = 0;
  ui::Curve animationCurve;
  /// Curve time per second.
  float speedAnimation = 6;
  float animationCurveTime = 1;
  RoutineHandle slide;
};

/// The base of components that follow a switcher's slide.
class SwitcherModule : public Component {
 public:
  void Describe(Fields& field) override;

 protected:
  void OnEnable() override;
  virtual void OnChangeSwitcher(bool /*isOn*/, float /*lerpValue*/) {}

  /// That of the same object when none is given.
  Ref<Switcher> switcher;
};

/// Blends each of its images between two colours as the switcher slides.
class SwitcherColorChange : public SwitcherModule {
 public:
  void Describe(Fields& field) override;

 protected:
  void OnStart() override;
  void OnChangeSwitcher(bool isOn, float lerpValue) override;

 private:
  std::vector<Ref<ui::Image>> imageObjects;
  std::vector<Color> colorImageOff;
  std::vector<Color> colorImageOn;
  bool toggleIsOn = false;
};

}  // namespace ZeltDev::UIUtilities::UIComponents::CustomToggle
