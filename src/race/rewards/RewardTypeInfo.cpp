/*
 * Stores a reward's status before raising the event, so listeners that call Status() see the new
 * value.
 */
#include "race/rewards/RewardTypeInfo.h"

REGISTER_TYPE(RewardTypeInfo);

void RewardTypeInfo::Describe(Fields& field) {
  field("rewardType", rewardType);
  field("rewardValueConfig", rewardValueConfig);
  field.State("status", status);
}

void RewardTypeInfo::SetStatus(bool value) {
  status = value;
  onRewardStatusChanged.Raise(value);
}
