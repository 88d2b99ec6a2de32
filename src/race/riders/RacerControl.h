#pragma once

#include <vector>

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

namespace animation {
class Animator;
}
namespace audio {
struct AudioClip;
}
class CarController;
class FirstGameController;

/// What the player and the bots have in common: a rider on a board who attacks, falls off as a
/// ragdoll and gets back on.
class RacerControl : public Component, public physics::ContactListener {
 public:
  /// Seconds from a fall to the revival.
  static constexpr float RESTART_TIME = 2;

  void Describe(Fields& field) override;

  /// Names the character model that rides.
  void SetRider(SceneObject& character);

  /// Plays one of the two attacks to that side.
  void Swing(bool toTheRight);

  virtual void ToDie() = 0;
  virtual void From_Death_To_Life() = 0;

  /// Whether the rider is down.
  bool _die = false;
  bool _finish = false;
  Ref<animation::Animator> _anim;

 protected:
  void OnCreate() override;

  /// Holds the board in place and answers true until the race starts.
  bool WaitsForStart();
  /// Whether a collision is one with another racer, after the opening seconds that forgive those.
  bool IsFatalBump(const physics::Collision& collision) const;
  void Animate(float lean, float throttle);

  /// Empty for a model that is tagged neither as a man nor as a woman.
  Asset<audio::AudioClip> PickFallVoice() const;
  /// Throws the rider forward with `impulse` newton seconds and schedules the revival.
  void Fall(float impulse);
  /// Puts the rider back on the board, at full top speed, and drops a scheduled revival.
  void Remount();

  Ref<CarController> m_Car;
  /// The board's body; that of this object unless another is named.
  Ref<physics::Rigidbody> _rig;
  Ref<FirstGameController> _gameControl;
  /// The rider's model.
  Ref<SceneObject> pl;

 private:
  /// What the rider's model hangs under while on the board.
  Ref<SceneObject> _characters;
  Ref<SceneObject> _shadowProj_1;
  std::vector<Asset<audio::AudioClip>> _man;
  std::vector<Asset<audio::AudioClip>> _girl;
};
