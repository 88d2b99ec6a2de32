#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "race/flow/GameMode.h"

enum class Medals { None, Bronze, Silver, Gold };

/// A medal and the seconds within which it is earned.
using MedalsTimeKeyValuePair = std::pair<const Medals, int>;

/// The times within which a level must be won for each medal.
class TimeRequiered {
 public:
  static constexpr int MAX_PERCENTES = 100;
  /// By how much the times are longer among traffic.
  static constexpr int ADDITIONAL_PERCENTES = 20;

  void Describe(Fields& field) { field("medalTime", medalTime); }

  /// Seconds.
  const std::map<Medals, int>& MedalTime() const { return medalTime; }

  /// A time of the table as it counts in that mode.
  static int InMode(int seconds, GameMode mode);

  Medals GetMedalFromTime(int time, GameMode mode) const;

 private:
  std::map<Medals, int> medalTime;
};

/// Holds a level's medal times.
class LevelGameMode final : public Component {
 public:
  void Describe(Fields& field) override { field("levelTimeRequiereds", levelTimeRequiereds); }

  const TimeRequiered& LevelTimeRequiered() const { return levelTimeRequiereds; }

 private:
  TimeRequiered levelTimeRequiereds;
};
