/*
 * Runs the shared life cycle of a rider: riding, attacking, falling, getting back on. Fall takes
 * the model off the board, turns it limp and schedules From_Death_To_Life, which derived classes
 * supply; Remount undoes those steps. The two share _die, which Fall sets and Remount clears, and
 * which silences Swing in between. The model must be named in pl before a fall, since both methods
 * work on it.
 */
#include "race/riders/RacerControl.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "race/flow/FirstGameController.h"
#include "race/flow/Tags.h"
#include "race/riders/EnableDisableRig.h"
#include "race/vehicle/CarController.h"

namespace {

constexpr const char* kRevival = "From_Death_To_Life";
/// Metres by which a falling rider is lifted clear of the board.
constexpr float kFallLift = 0.5f;

}  // namespace

void RacerControl::Describe(Fields& field) {
  field("_rig", _rig);
  field("_anim", _anim);
  field("_gameControl", _gameControl);
  field("_characters", _characters);
  field("_shadowProj_1", _shadowProj_1);
  field("_man", _man);
  field("_girl", _girl);
  field.State("pl", pl);
  field.State("_die", _die);
  field.State("_finish", _finish);
}

void RacerControl::OnCreate() {
  m_Car = &GetComponent<CarController>();
  if (!_rig) _rig = &GetComponent<physics::Rigidbody>();
}

void RacerControl::SetRider(SceneObject& character) {
  pl = &character;
  _anim = &character.GetComponent<animation::Animator>();
}

void RacerControl::Swing(bool toTheRight) {
  // A swing begun on the ground would strike out at the revival.
  if (_die) return;
  // Range leaves out its upper bound, so a swing to the right plays AttackR1 or AttackR2.
  _anim->Play(fmt::format("Attack{}{}", toTheRight ? 'R' : 'L', Random::Range(1, 3)));
}

bool RacerControl::WaitsForStart() {
  if (_gameControl->_start) return false;
  // Repeated at each call before the start. Once the answer is false the body is left as it is, so
  // nothing here makes it dynamic again.
  _rig->SetKinematic(true);
  return true;
}

bool RacerControl::IsFatalBump(const physics::Collision& collision) const {
  // A collision that carries no body is never fatal, whatever _noDead says.
  return collision.body && !_gameControl->_noDead;
}

void RacerControl::Animate(float lean, float throttle) {
  _anim->SetFloat("Angle", lean);
  _anim->SetFloat("speed", throttle);
}

Asset<audio::AudioClip> RacerControl::PickFallVoice() const {
  if (pl->tag == MAN_TAG) return Random::Pick(_man);
  if (pl->tag == WOMAN_TAG) return Random::Pick(_girl);
  return {};
}

void RacerControl::Fall(float impulse) {
  _shadowProj_1->SetActive(false);
  // An enabled animator would go on posing the bones against the ragdoll's physics.
  _anim->SetEnabled(false);
  auto& ragdoll = pl->GetComponent<EnableDisableRig>();
  // The end of an interrupted attack never comes, and the weapon would go on felling others.
  ragdoll.WeaponDisable();
  ragdoll.SetLimp(true);
  // Detached before it is moved, so that the falling model no longer follows the board.
  pl->SetParent(nullptr);
  pl->transform.SetPosition(pl->transform.Position() + kUp * kFallLift);
  // With the old speed cleared, the throw depends on the impulse alone. Its direction is that of
  // the board, not of the model.
  ragdoll.Hips().velocity = Vec3(0);
  ragdoll.Hips().AddImpulse(GetTransform().Forward() * impulse);

  _die = true;
  CallAfter(kRevival, RESTART_TIME, [this] { From_Death_To_Life(); });
}

void RacerControl::Remount() {
  // Remount may come before the delay has run out; a revival still pending would then fire on a
  // rider who is already up.
  CancelCalls(kRevival);
  pl->GetComponent<EnableDisableRig>().SetLimp(false);
  pl->SetParent(&*_characters);
  // Zero is relative to the new parent, so the model must be hung under _characters first. This
  // also takes back the lift given by Fall.
  pl->transform.SetLocalPosition(Vec3(0));
  pl->transform.SetLocalRotation(kNoRotation);
  _shadowProj_1->SetActive(true);
  _anim->SetEnabled(true);
  m_Car->m_Topspeed = m_Car->playerSpeed;
  _die = false;
}
