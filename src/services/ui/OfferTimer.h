#pragma once

#include <optional>
#include <string>

#include "engine/platform/DateTime.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace ZeltDev::OfferTemplates {

/// Counts whole seconds down on real time, and pauses while it is disabled. Scene files call it
/// OfferTimer.
class Timer final : public Component {
 public:
  static constexpr float TICK = 1;

  void Describe(Fields& field) override;

  BoundEvent<> OnFiveSecondsLeft;
  /// With the time left.
  Event<TimeSpan> OnTick;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine CountDown();

  /// Seconds.
  int startValue = 0;
  float tempValue = 0;
  std::optional<RoutineHandle> countdown;
};

/// Shows a timer's ticks.
class AbstractTimerView : public Component {
 public:
  void Describe(Fields& field) override;

 protected:
  void OnEnable() override;
  virtual void View(TimeSpan left) = 0;

 private:
  Ref<Timer> timer;
};

/// Shows minutes and seconds.
class TimerView final : public AbstractTimerView {
 public:
  static constexpr const char* TIMER = "{0}:{1}";

  void Describe(Fields& field) override;

 private:
  void View(TimeSpan left) override;

  Ref<ui::Text> view;
};

class FormatedTimerView final : public AbstractTimerView {
 public:
  void Describe(Fields& field) override;

 private:
  void View(TimeSpan left) override;

  Ref<ui::Text> view;
  /// A run of d, h, m or s stands for the days, hours, minutes or seconds with that many digits.
  /// All else stands for itself, as does what is in quotes or follows a backslash.
  std::string format;
};

}  // namespace ZeltDev::OfferTemplates
