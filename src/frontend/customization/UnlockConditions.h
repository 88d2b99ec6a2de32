#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "services/achievements/Achievement.h"

using ZeltDev::Mechanics::AchievementsManager::Achievement;

/// Something that the player has or has not unlocked.
class AbstractCondition : public DataAsset {
 public:
  virtual bool IsUnlocked() const = 0;
};

/// The condition of one carousel page.
class BaseCustomizationCondition : public AbstractCondition {
 public:
  void Describe(Fields& field) override;

  /// The page it locks.
  int Id() const { return id; }

 protected:
  int id = 0;
  bool isUnlockedByDefault = false;
};

/// Locks a page until an achievement is earned.
class LockAchieveCondition final : public BaseCustomizationCondition {
 public:
  void Describe(Fields& field) override;

  bool IsUnlocked() const override { return isUnlockedByDefault || achievement->IsUnlocked(); }
  const Asset<Achievement>& GetAchievement() const { return achievement; }

 private:
  Asset<Achievement> achievement;
};

/// The conditions of one carousel. A page without one is unlocked.
class ConditionsStorage final : public DataAsset {
 public:
  void Describe(Fields& field) override { field("lockSkinConditions", lockSkinConditions); }

  /// Empty when the page has no condition.
  Asset<BaseCustomizationCondition> GetSkinById(int id) const;
  bool IsSkinUnlocked(int id) const;

 private:
  std::vector<Asset<BaseCustomizationCondition>> lockSkinConditions;
};
