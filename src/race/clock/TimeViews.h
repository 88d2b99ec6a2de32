#pragma once

#include <optional>

#include "config/views/ViewBases.h"
#include "race/clock/Medals.h"
#include "services/collections/SerializableDictionary.h"

class Timer;

/// Shows the stored best time of one mode on the chosen level, or nothing.
class ResultTimerView final : public AbstractTextView {
 public:
  void Describe(Fields& field) override;

 private:
  void OnEnable() override;

  GameMode mode = GameMode::SoloSprintRace;
};

/// Shows the times that a level's medals take.
class ResultTimeUpdator final : public Component {
 public:
  void Describe(Fields& field) override;

 private:
  void OnCreate() override;

  Ref<LevelGameMode> levelGameMode;
  SerializableDictionary<Medals, Ref<ui::Text>> medalTimeView;
  /// For a panel that stands for one mode; otherwise the stored mode counts.
  std::optional<GameMode> mode;
};

/// Shows the time of the race just won, and the best time.
class ResultTimeView final : public Component {
 public:
  static constexpr const char* RECORD_LOC_KEY = "[recrd]";
  static constexpr const char* YOUR_TIME_LOC_KEY = "[rslt]";

  void Describe(Fields& field) override;

 private:
  void OnStart() override;
  void SetResult(int time);

  Ref<ui::Text> currentTimeView;
  Ref<ui::Text> recordView;
  Ref<Timer> timer;
};
