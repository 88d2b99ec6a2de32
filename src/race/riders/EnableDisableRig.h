#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace audio {
struct AudioClip;
}
namespace physics {
class Rigidbody;
}

/// A rider model's ragdoll, and the weapon that moves between its back and its hands.
class EnableDisableRig final : public Component {
 public:
  static constexpr const char* WEAPON_KEY = "Weapon";

  void Describe(Fields& field) override;

  /// Hands the bones to the physics, or back.
  void SetLimp(bool limp);
  physics::Rigidbody& Hips() const;

  // The events of the attack animations.
  void WeaponAttackLeft();
  void WeaponAttackRight();
  void WeaponDisable();

 private:
  enum class Hold { Back, LeftHand, RightHand };

  void OnStart() override;
  void Swing(Hold hand);
  void ShowWeapon(Hold hold);

  bool isPlayer = false;
  Ref<SceneObject> hips;
  std::vector<Ref<physics::Rigidbody>> rBodies;
  // The same weapons in the same order.
  std::vector<Ref<SceneObject>> weapons;
  std::vector<Ref<SceneObject>> WeaponsHandLeft;
  std::vector<Ref<SceneObject>> WeaponsHandRight;
  Asset<audio::AudioClip> attackSound;

  bool isArmed = false;
  int weaponNum = 0;
};

/// Plays a bot's sound from where the bot is, softly.
void PlayBotSound(const Asset<audio::AudioClip>& clip, const SceneObject& bot);
