/*
 * Turns performed conditions into a lasting unlocked flag. Loading restores the flag and
 * subscribes to the conditions; when one reports that it holds, the rule is checked over all of
 * them, and an unlock sets the flag, saves it and raises the event, in that order.
 */
#include "services/achievements/Achievement.h"

#include <algorithm>

#include "config/prefs/PlayerPrefsHelper.h"
#include "config/prefs/SavedValues.h"
#include "engine/core/Log.h"

namespace ZeltDev::Mechanics::AchievementsManager {

REGISTER_TYPE(Achievement);

void Achievement::Describe(Fields& field) {
  field("uniqueId", uniqueId);
  field("icon", icon);
  field("achievementName", achievementName);
  field("description", description);
  field("conditionRule", conditionRule);
  field(NameOfUnlockConditions, unlockConditions);
  field.State("IsUnlocked", isUnlocked);
}

void Achievement::OnLoad() {
  isUnlocked = RestoreUnlockedState();
  for (Condition& condition : unlockConditions) {
    condition.onPerformed.Subscribe([this] { TryUnlock(); }).Keep();
  }
}

bool Achievement::IsAllConditionsPerformedWithRule() const {
  switch (conditionRule) {
    case ConditionRule::AllTrue:
      // True for an empty list, whereas the other rule gives false for one.
      return std::ranges::all_of(unlockConditions, &Condition::IsPerformed);
    case ConditionRule::OnceTrue:
      return std::ranges::any_of(unlockConditions, &Condition::IsPerformed);
  }
  return false;
}

void Achievement::TryUnlock() {
  // Once unlocked, later reports from the conditions neither save nor raise the event again.
  if (!isUnlocked && IsAllConditionsPerformedWithRule()) Unlock();
}

void Achievement::ChangeState(bool unlocked) {
  isUnlocked = unlocked;
  SaveUnlockedState(unlocked);
  onUnlocked.Raise();
}

void Achievement::SaveUnlockedState(bool value) const {
  // The id begins the save key, so achievements without one would share a key; the flag is then
  // kept in memory only.
  if (uniqueId.empty()) {
    Log::Error("Achievement '" + Name() + "' wasn't saved! Set 'uniqueId' field.");
  } else {
    Statistics::PlayerPrefsHelper::SetInt(UnlockedSaveKey(), value ? 1 : 0);
  }
}

bool Achievement::RestoreUnlockedState() const {
  return Saved::Bool(UnlockedSaveKey());
}

}  // namespace ZeltDev::Mechanics::AchievementsManager
