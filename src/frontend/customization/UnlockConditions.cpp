/*
 * Finds a page's condition by a linear search over the list and treats a page with no match as
 * unlocked.
 */
#include "frontend/customization/UnlockConditions.h"

REGISTER_TYPE(LockAchieveCondition);
REGISTER_TYPE(ConditionsStorage);

void BaseCustomizationCondition::Describe(Fields& field) {
  field("id", id);
  field("isUnlockedByDefault", isUnlockedByDefault);
}

void LockAchieveCondition::Describe(Fields& field) {
  BaseCustomizationCondition::Describe(field);
  field("achievement", achievement);
}

Asset<BaseCustomizationCondition> ConditionsStorage::GetSkinById(int id) const {
  for (const auto& condition : lockSkinConditions) {
    // The first match wins when two conditions share an id.
    if (condition->Id() == id) return condition;
  }
  return {};
}

bool ConditionsStorage::IsSkinUnlocked(int id) const {
  const auto condition = GetSkinById(id);
  return !condition || condition->IsUnlocked();
}
