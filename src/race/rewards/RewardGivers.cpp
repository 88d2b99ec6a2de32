/*
 * Turns three kinds of signal into coins: a reward's status switching on, a bot felled by the
 * player, and time spent riding without the brake. Each path ends in GiveReward(), which checks
 * the state of the race, then plays the clip, adds the coins and raises OnRewardGiven. The
 * reward's status is shared: a refused payment clears it, which also resets the timer on its next
 * frame.
 */
#include "race/rewards/RewardGivers.h"

#include "engine/core/Clock.h"
#include "race/flow/FirstGameController.h"
#include "race/flow/UIGameMenu.h"
#include "race/respawn/PlayerKillListener.h"
#include "race/rewards/RewardTypeInfo.h"
#include "race/riders/CarUserControl.h"
#include "services/audio/SoundPlayer.h"
#include "services/coins/Currency.h"

REGISTER_TYPE(RewardGiver);
REGISTER_TYPE(RewardGiverHit);
REGISTER_TYPE(RewardGiverTimer);

void AbstractRewardGiver::Describe(Fields& field) {
  field("Currency", Currency);
  field("Reward", Reward);
  field("rewardClip", rewardClip);
  field("player", player);
}

void AbstractRewardGiver::GiveReward() {
  const bool isRacing = FirstGameController::Instance->_start &&
                        UIGameMenu::Instance->State() == UIGameMenu::UIGameMenuState::Normal;
  if (player->_die || !isRacing) return Reward->SetStatus(false);

  SoundPlayer::Instance->Play(rewardClip);
  Currency->AddCurrency(Reward->RewardValue());
  OnRewardGiven.Raise(Reward->RewardValue());
}

void RewardGiver::OnStart() {
  // The event also comes when true is set twice, and each time pays. Ignoring false keeps a
  // refusal inside GiveReward(), which sets the status to false, from calling it again.
  Listen(Reward->onRewardStatusChanged, [this](bool status) {
    if (status) GiveReward();
  });
}

void RewardGiverHit::Describe(Fields& field) {
  AbstractRewardGiver::Describe(field);
  field("killListener", killListener);
}

void RewardGiverHit::OnStart() {
  Listen(killListener->onPlayerKill, [this] { GiveReward(); });
}

void RewardGiverTimer::Describe(Fields& field) {
  AbstractRewardGiver::Describe(field);
  field("waitUntilReward", waitUntilReward);
  field("rewardCycleTime", rewardCycleTime);
  field.State("timerValue", timerValue);
  field.State("timerCycleValue", timerCycleValue);
  field.State("timerAchiveValue", timerAchiveValue);
  field.State("isGained", isGained);
}

// Leaves isGained alone, so a reset cannot bring a second achievement event.
void RewardGiverTimer::SetDefaultTime() {
  timerValue = waitUntilReward;
  timerCycleValue = rewardCycleTime;
  timerAchiveValue = TIME_ACHIVE;
}

bool RewardGiverTimer::CanStartTimer() const {
  return Reward->Status() && !player->_die && !player->IsBrake();
}

void RewardGiverTimer::OnFrame() {
  if (!CanStartTimer()) return SetDefaultTime();
  const float elapsed = Clock::FrameTime();
  timerValue -= elapsed;
  // The other two times start to run only after the wait. With the defaults, the first payment
  // comes about 1 + 0.5 = 1.5 seconds after a reset and the achievement after about 16.
  if (timerValue > 0) return;

  timerAchiveValue -= elapsed;
  if (timerAchiveValue <= 0 && !std::exchange(isGained, true)) onAchiveTimeReceived.Raise();
  timerCycleValue -= elapsed;
  if (timerCycleValue <= 0) {
    timerCycleValue = rewardCycleTime;
    GiveReward();
  }
}
