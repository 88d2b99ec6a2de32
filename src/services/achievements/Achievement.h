#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/ui/Sprite.h"
#include "services/achievements/Condition.h"

namespace ZeltDev::Mechanics::AchievementsManager {

enum class ConditionRule { AllTrue, OnceTrue };

/// A goal over the statistics. It unlocks for good at a change of a statistic that leaves its
/// conditions holding by its rule.
class Achievement final : public DataAsset {
 public:
  static constexpr const char* NameOfUnlockConditions = "unlockConditions";

  void Describe(Fields& field) override;

  const Asset<ui::Sprite>& Icon() const { return icon; }
  const std::string& AchievementName() const { return achievementName; }
  /// A localization key.
  const std::string& Description() const { return description; }
  const std::vector<Condition>& UnlockConditions() const { return unlockConditions; }

  bool IsUnlocked() const { return isUnlocked; }
  /// For this run only, and without an event.
  void SetIsUnlocked(bool value) { isUnlocked = value; }

  bool IsAllConditionsPerformedWithRule() const;
  void TryUnlock();
  void Unlock() { ChangeState(true); }
  void ResetAchievement() { ChangeState(false); }

  void SaveUnlockedState(bool value) const;
  bool RestoreUnlockedState() const;

  /// Raised by a reset too.
  Event<> onUnlocked;

 private:
  void OnLoad() override;

  void ChangeState(bool unlocked);
  std::string UnlockedSaveKey() const { return uniqueId + ".isUnlocked"; }

  std::string uniqueId;
  Asset<ui::Sprite> icon;
  std::string achievementName;
  std::string description;
  ConditionRule conditionRule = ConditionRule::AllTrue;
  std::vector<Condition> unlockConditions;
  bool isUnlocked = false;
};

}  // namespace ZeltDev::Mechanics::AchievementsManager
