#include "race/flow/FirstGameController.h"
#include "race/flow/Tags.h"
#include "race/riders/CarAIControl.h"

/// A trigger volume beside a bot, which makes it swing at a racer who comes in there.
class AttackTrigger final : public Component, public physics::ContactListener {
 public:
  void Describe(Fields& field) override {
    field("lal", lal);
    field("isRight", isRight);
  }

 private:
  void OnTriggerEnter(SceneObject& other) override {
    const bool isRacer = other.tag == ENEMY_TAG || other.tag == PLAYER_TAG;
    if (isRacer && FirstGameController::Instance->CanAttack && !lal->_finish) lal->Swing(isRight);
  }

  /// The bot.
  Ref<CarAIControl> lal;
  bool isRight = false;
};

REGISTER_TYPE(AttackTrigger);
