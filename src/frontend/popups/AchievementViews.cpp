/*
 * Presents achievements in two ways: as pop-ups when they unlock in a race, and as a lock over
 * those not yet earned. The pop-up works through a queue whose front is the one on show. An unlock
 * joins the queue and starts the animation only if nothing was showing; after that, each completed
 * animation removes the front and starts the next.
 */
#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TweenAnimation.h"
#include "frontend/popups/UnlockWatch.h"

/// Shows the icon of each achievement that unlocks during a race, one after another.
class InGameAchieveUnlockPopUp final : public Component {
 public:
  void Describe(Fields& field) override {
    field("unlockAnimation", unlockAnimation);
    field("closeButton", closeButton);
    field("achievementIcon", achievementIcon);
    field("achievements", achievements);
    field.State("sequence", sequence);
    field.State("isAnimationStarted", !sequence.empty());
  }

 private:
  void OnCreate() override {
    unlocks.Begin(achievements,
                  [this](const Asset<Achievement>& unlocked) { OnAchieveUnlocked(unlocked); });
    Listen(closeButton->onClick, [this] { ClosePopUp(); });
    Listen(unlockAnimation->onComplete, [this] { UpdateSequence(); });
  }

  void OnAchieveUnlocked(const Asset<Achievement>& achievement) {
    // Taken before the achievement is added, since the queue is not empty afterwards. If A is
    // showing when B unlocks, B just waits, and A's animation is not restarted.
    const bool wasIdle = sequence.empty();
    AddAchieveToSequence(achievement);
    if (wasIdle) ShowUnlockAchievementAnimationIfCan();
  }

  void AddAchieveToSequence(const Asset<Achievement>& achievement) {
    // An achievement that is showing or waiting is not queued twice.
    if (std::ranges::count(sequence, achievement) == 0) sequence.push_back(achievement);
  }

  void ShowUnlockAchievementAnimationIfCan() const {
    if (sequence.empty()) return;
    SetView(*sequence.front());
    PlayAnimation();
  }

  void SetView(const Achievement& achievement) const {
    achievementIcon->SetSprite(achievement.Icon());
  }
  void PlayAnimation() const { unlockAnimation->Restart(); }

  void ClosePopUp() const {
    // Ends the animation early but leaves the queue alone; entries are removed in UpdateSequence,
    // on the animation's completion event.
    if (!sequence.empty()) unlockAnimation->Complete();
  }

  void UpdateSequence() {
    // The check matters because erasing from an empty vector is undefined.
    if (!sequence.empty()) sequence.erase(sequence.begin());
    ShowUnlockAchievementAnimationIfCan();
  }

  Ref<ui::TweenAnimation> unlockAnimation;
  Ref<ui::Button> closeButton;
  Ref<ui::Image> achievementIcon;
  std::vector<Asset<Achievement>> achievements;
  /// The one being shown, and those that wait.
  std::vector<Asset<Achievement>> sequence;
  UnlockWatch unlocks;
};
REGISTER_TYPE(InGameAchieveUnlockPopUp);

/// Shows a lock over an achievement that has not been earned.
class AchievementView final : public Component {
 public:
  void Describe(Fields& field) override {
    field("lockedObject", lockedObject);
    field("achievement", achievement);
  }

 private:
  // Checked anew at each enabling, so an achievement earned while this was hidden loses its lock
  // when it is shown again.
  void OnEnable() override { CheckAchievemntState(); }
  void CheckAchievemntState() const { lockedObject->SetActive(!achievement->IsUnlocked()); }

  Ref<SceneObject> lockedObject;
  Asset<Achievement> achievement;
};
REGISTER_TYPE(AchievementView);
