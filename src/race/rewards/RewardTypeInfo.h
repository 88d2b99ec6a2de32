#pragma once

#include "config/adapter/ConfigItems.h"

/// One way to earn coins in a race: what it pays, and whether it is being earned right now.
class RewardTypeInfo final : public DataAsset {
 public:
  enum class RewardTriggerType { Road, Car, CharacterMove, CharacterHit };

  void Describe(Fields& field) override;

  RewardTriggerType RewardType() const { return rewardType; }
  int RewardValue() const { return rewardValueConfig->ValueConfig(); }

  bool Status() const { return status; }
  void SetStatus(bool value);

  /// Raised whenever the status is set, changed or not.
  Event<bool> onRewardStatusChanged;

 private:
  RewardTriggerType rewardType = RewardTriggerType::Road;
  Asset<AdapterConfigInteger> rewardValueConfig;
  bool status = false;
};
