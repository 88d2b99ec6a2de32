#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "race/clock/Medals.h"

class Timer;

/// For each medal, the object that shows it.
using MedalImageViews = std::map<Medals, Ref<SceneObject>>;
using MedalImageViewKeyValue = MedalImageViews::value_type;

/// Stores the medal of a new best time, and passes every medal on.
class SetWinMedal final : public Component {
 public:
  void Describe(Fields& field) override;

  Event<Medals> onMedalSetted;

 private:
  void OnStart() override;
  void SetMedal(Medals medal, bool isNewBest);

  Ref<Timer> timer;
};

/// Shows the medal of the race just won; it sits beside a SetWinMedal.
class WinMedalView final : public Component {
 public:
  void Describe(Fields& field) override;

 private:
  void OnCreate() override;
  void SetMedal(Medals current);

  MedalImageViews medalViews;
};

/// Shows the stored medal of one mode on the chosen level.
class QuestMedalView final : public Component {
 public:
  void Describe(Fields& field) override;

 private:
  void OnEnable() override;

  GameMode mode = GameMode::SoloSprintRace;
  MedalImageViews medalsImage;
};
