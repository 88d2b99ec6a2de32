#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"
#include "race/flow/Tags.h"
#include "race/rewards/RewardTypeInfo.h"

/// A zone that switches a kind of reward on and off.
class AbstractRewardTrigger : public Component, public physics::ContactListener {
 public:
  void Describe(Fields& field) override {
    field("rewardInfo", rewardInfo);
    field.State("lastCol", lastCol);
  }

  void SetTriggerStatus(bool status) const { rewardInfo->SetStatus(status); }

 protected:
  static constexpr const char* REWARD_TRIGGER_TAG_NAME = "RewardTrigger";
  static constexpr const char* PLAYER_TAG_NAME = PLAYER_TAG;

  void SwitchOnBy(SceneObject& other) {
    lastCol = &other;
    SetTriggerStatus(true);
  }

  void SwitchOffIfBy(const SceneObject& other) {
    if (lastCol != &other) return;
    lastCol = nullptr;
    SetTriggerStatus(false);
  }

  /// What has switched the reward on.
  Ref<SceneObject> lastCol;

 private:
  Asset<RewardTypeInfo> rewardInfo;
};

/// On while the player is inside.
class PlayerRewardTrigger final : public AbstractRewardTrigger {
  void OnTriggerEnter(SceneObject& other) override {
    if (other.tag == PLAYER_TAG_NAME) SwitchOnBy(other);
  }
  void OnTriggerExit(SceneObject& other) override { SwitchOffIfBy(other); }
};
REGISTER_TYPE(PlayerRewardTrigger);

/// On from when a collider tagged "RewardTrigger" leaves until that one comes back.
class RewardTrigger final : public AbstractRewardTrigger {
  void OnTriggerEnter(SceneObject& other) override { SwitchOffIfBy(other); }
  void OnTriggerExit(SceneObject& other) override {
    if (other.tag == REWARD_TRIGGER_TAG_NAME && !lastCol) SwitchOnBy(other);
  }
};
REGISTER_TYPE(RewardTrigger);
