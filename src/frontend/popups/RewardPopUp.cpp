/*
 * Pops up the coins that reward givers hand out, as one running sum. Each reward starts an
 * animation routine; one that arrives during a run stops it and starts over with both amounts
 * together. The sum returns to zero when a run reaches its end.
 */
#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/core/Integers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "race/rewards/RewardGivers.h"

/// Shows the coins gained, growing in and fading out. Rewards that come meanwhile are added up.
class RewardPopUp final : public Component {
 public:
  void Describe(Fields& field) override {
    field("endScale", endScale);
    field("startScale", startScale);
    field("popupObject", popupObject);
    field("popupCanvasGroup", popupCanvasGroup);
    field("rewardCount", rewardCount);
    field("rewardGivers", rewardGivers);
    field.State("rewardAmout", rewardAmout);
    field.State("isStarted", animationCoroutine.IsRunning());
  }

 private:
  static constexpr const char* REWARD_FORMAT = "+{0}";
  /// Shares of the way per second.
  static constexpr float START_ANIM_MULTIPLIER = 5;
  static constexpr float END_ANIM_MULTIPLIER = 2;

  void OnCreate() override {
    for (const Ref<AbstractRewardGiver>& giver : rewardGivers) {
      Listen(giver->OnRewardGiven, [this](int rewardValue) { PlayAnimation(rewardValue); });
    }
  }

  void PlayAnimation(int rewardValue) {
    if (animationCoroutine.IsRunning()) {
      UpdateAnimation(rewardValue);
    } else {
      StartAnimation(rewardValue);
    }
  }

  void UpdateAnimation(int rewardValue) {
    // Two routines would fight over scale and alpha. The stopped one never gets to its reset, so
    // the old sum is still there: 30 coins during a +50 give +80.
    animationCoroutine.Stop();
    StartAnimation(AddWithinLimits(rewardAmout, rewardValue));
  }

  void StartAnimation(int rewardValue) {
    rewardAmout = rewardValue;
    rewardCount->SetText(fmt::format(REWARD_FORMAT, rewardAmout));
    animationCoroutine = Start(Animate());
  }

  Routine Animate() {
    // Here t is the share still to go. At 5 shares per second the growth takes about 0.2 seconds.
    for (float t = 1; t > 0; t -= START_ANIM_MULTIPLIER * Clock::FrameTime()) {
      Show(1 - t);
      co_await Wait::NextFrame();
    }
    // Now t is the share shown, so the pop-up also shrinks while it fades, over about half a
    // second.
    for (float t = 1; t > 0; t -= END_ANIM_MULTIPLIER * Clock::FrameTime()) {
      Show(t);
      co_await Wait::NextFrame();
    }
    // The last step shown still had t above zero, so a faint rest would remain without this.
    popupCanvasGroup->SetAlpha(0);
    rewardAmout = 0;
  }

  void Show(float share) const {
    popupCanvasGroup->SetAlpha(share);
    // Half way, the default scales of 0.5 and 1 give 0.75.
    popupObject->transform.SetLocalScale(Lerp(startScale, endScale, share));
  }

  Vec3 endScale{1};
  Vec3 startScale{0.5f};
  Ref<SceneObject> popupObject;
  Ref<ui::CanvasGroup> popupCanvasGroup;
  Ref<ui::Text> rewardCount;
  std::vector<Ref<AbstractRewardGiver>> rewardGivers;
  int rewardAmout = 0;
  RoutineHandle animationCoroutine;
};
REGISTER_TYPE(RewardPopUp);
