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
    sequence.push_back(achievement);
    if (sequence.size() == 1) ShowUnlockAchievementAnimationIfCan();
  }

  void ShowUnlockAchievementAnimationIfCan() const {
    if (sequence.empty()) return;
    achievementIcon->SetSprite(sequence.front()->Icon());
    unlockAnimation->Restart();
  }

  void ClosePopUp() const {
    if (!sequence.empty()) unlockAnimation->Complete();
  }

  void UpdateSequence() {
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
  void OnEnable() override { lockedObject->SetActive(!achievement->IsUnlocked()); }

  Ref<SceneObject> lockedObject;
  Asset<Achievement> achievement;
};
REGISTER_TYPE(AchievementView);
