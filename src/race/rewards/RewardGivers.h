#pragma once

#include "engine/scene/Component.h"

namespace audio {
struct AudioClip;
}
class CarUserControl;
class Currency;
class PlayerKillListener;
class RewardTypeInfo;

/// Pays one kind of reward, but only to a player who is up and racing.
class AbstractRewardGiver : public Component {
 public:
  void Describe(Fields& field) override;

  /// A refused payment switches the kind of reward off.
  void GiveReward();

  /// Raised with the coins paid.
  Event<int> OnRewardGiven;

 protected:
  Asset<RewardTypeInfo> Reward;
  Ref<CarUserControl> player;

 private:
  Asset<::Currency> Currency;
  Asset<audio::AudioClip> rewardClip;
};

/// Pays each time its reward is switched on.
class RewardGiver final : public AbstractRewardGiver {
  void OnStart() override;
};

/// Pays for each bot that the player fells.
class RewardGiverHit final : public AbstractRewardGiver {
 public:
  void Describe(Fields& field) override;

 private:
  void OnStart() override;

  Ref<PlayerKillListener> killListener;
};

/// Pays again and again while its reward stays on and the player keeps off the brake.
class RewardGiverTimer final : public AbstractRewardGiver {
 public:
  /// Seconds of being paid without a break that count as an achievement.
  static constexpr float TIME_ACHIVE = 15;

  void Describe(Fields& field) override;

  void SetDefaultTime();
  bool CanStartTimer() const;

  /// Raised once per race at most.
  Event<> onAchiveTimeReceived;

 private:
  void OnStart() override { SetDefaultTime(); }
  void OnFrame() override;

  /// Seconds before payments begin, and between two of them.
  float waitUntilReward = 1;
  float rewardCycleTime = 0.5f;

  // The seconds left of each of the three times.
  float timerValue = 0;
  float timerCycleValue = 0;
  float timerAchiveValue = 0;
  bool isGained = false;
};
