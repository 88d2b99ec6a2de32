/*
 * Switches a rider's bones between animation and physics, and shows the chosen weapon on the back
 * or in a hand. OnStart() picks one weapon index, which all three weapon lists share; animation
 * events then call Swing() and WeaponDisable(), which move it by switching copies on and off.
 * Outside the sprint race isArmed stays false and those events do nothing.
 */
#include "race/riders/EnableDisableRig.h"

#include "config/prefs/SavedValues.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "race/flow/GameMode.h"
#include "services/audio/SoundPlayer.h"

namespace {

constexpr float kPlayerSwingVolume = 2;
constexpr float kBotVolume = 0.3f;
constexpr float kBotSpatialBlend = 0.2f;

}  // namespace

REGISTER_TYPE(EnableDisableRig);

void EnableDisableRig::Describe(Fields& field) {
  field("isPlayer", isPlayer);
  field("hips", hips);
  field("rBodies", rBodies);
  field("weapons", weapons);
  field("WeaponsHandLeft", WeaponsHandLeft);
  field("WeaponsHandRight", WeaponsHandRight);
  field("attackSound", attackSound);
  field.State("weaponNum", weaponNum);
  field.Operation("WeaponAttackLeft", [this] { WeaponAttackLeft(); });
  field.Operation("WeaponAttackRight", [this] { WeaponAttackRight(); });
  field.Operation("WeaponDisable", [this] { WeaponDisable(); });
}

void EnableDisableRig::OnStart() {
  isArmed = StoredGameMode() == GameMode::SprintRace;
  if (!isArmed) return;
  // The player carries his saved choice, while a bot draws one at random at each start.
  weaponNum = isPlayer ? Saved::Index(WEAPON_KEY, weapons.size()) : Random::Index(weapons);
  ShowWeapon(Hold::Back);
}

void EnableDisableRig::SetLimp(bool limp) {
  // A kinematic body ignores forces and goes where its transform is put, so the bones take part in
  // the physics only while limp.
  for (const Ref<physics::Rigidbody>& body : rBodies) body->SetKinematic(!limp);
}

physics::Rigidbody& EnableDisableRig::Hips() const {
  return hips->GetComponent<physics::Rigidbody>();
}

void EnableDisableRig::WeaponAttackLeft() {
  Swing(Hold::LeftHand);
}

void EnableDisableRig::WeaponAttackRight() {
  Swing(Hold::RightHand);
}

void EnableDisableRig::WeaponDisable() {
  if (isArmed) ShowWeapon(Hold::Back);
}

void EnableDisableRig::Swing(Hold hand) {
  if (!isArmed) return;
  if (isPlayer) {
    SoundPlayer::Instance->Play(attackSound, kPlayerSwingVolume, 1);
  } else {
    PlayBotSound(attackSound, Object());
  }
  ShowWeapon(hand);
}

// Exactly one hold matches, so one copy is shown and the other two are hidden. The lists must be
// equally long: at() throws if one has no entry for weaponNum.
void EnableDisableRig::ShowWeapon(Hold hold) {
  weapons.at(weaponNum)->SetActive(hold == Hold::Back);
  WeaponsHandLeft.at(weaponNum)->SetActive(hold == Hold::LeftHand);
  WeaponsHandRight.at(weaponNum)->SetActive(hold == Hold::RightHand);
}

void PlayBotSound(const Asset<audio::AudioClip>& clip, const SceneObject& bot) {
  SoundPlayer::Instance->Play3D(clip, bot.transform.Position(), kBotVolume, kBotSpatialBlend);
}
