/*
 * Eases the player's throttle and steering toward what the keys and on-screen buttons ask for,
 * once per physics step, and hands them to the board. Each step first finds the nearest bot, so
 * that an attack in the same step aims at it. ToDie() freezes the board, detaches the cameras and
 * tells listeners; From_Death_To_Life() undoes this, and in between the physics step drives
 * nothing. The cameras either follow the board or are moved by PullCameraBack().
 */
#include "race/riders/CarUserControl.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CameraPivot.h"
#include "engine/render/FollowCamera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "race/flow/FirstGameController.h"
#include "race/flow/Tags.h"
#include "race/respawn/LongboardSpawn.h"
#include "race/riders/ButtonReload.h"
#include "race/vehicle/CarController.h"
#include "services/audio/SoundPlayer.h"

namespace {

constexpr float kFullSteering = 0.5f;
constexpr float kVoiceVolume = 5;
constexpr float kAttackReloadStep = 0.2f;
constexpr float kSlowingInterval = 0.1f;
constexpr float kSlowingShare = 0.2f;
/// Metres a second.
constexpr float kCameraPullBackSpeed = 1.5f;

bool EitherHeld(std::string_view arrow, std::string_view letter) {
  return input::KeyHeld(arrow) || input::KeyHeld(letter);
}

}  // namespace

REGISTER_TYPE(CarUserControl);

void CarUserControl::Describe(Fields& field) {
  RacerControl::Describe(field);
  field("_autoC", _autoC);
  field("pivotCam", pivotCam);
  field("attackButton", attackButton);
  field.State("v", v);
  field.State("h", h);
  field.State("_left", _left);
  field.State("_right", _right);
  field.State("_brake", _brake);
  field.State("closest", closest);
  field.Operation("OnLeft", [this] { OnLeft(); });
  field.Operation("OffLeft", [this] { OffLeft(); });
  field.Operation("OnRight", [this] { OnRight(); });
  field.Operation("OffRight", [this] { OffRight(); });
  field.Operation("OnBrake", [this] { OnBrake(); });
  field.Operation("OffBrake", [this] { OffBrake(); });
  field.Operation("AttackButton", [this] { AttackButton(); });
}

void CarUserControl::OnStart() {
  // The list is filled once, so bots that are inactive or absent at this moment are not considered
  // for attacks.
  for (SceneObject* bot : Scenes::FindActiveWithTag(ENEMY_TAG)) gos.emplace_back(bot);
  attackButton->Object().SetActive(StoredGameMode() == GameMode::SprintRace);
}

void CarUserControl::OnPhysicsStep() {
  // The values keep easing toward braking and left while he lies there, but no longer reach the
  // board. Riding resumes from wherever they have got to.
  if (_die) {
    v = Lerp(v, -1.f, 0.2f);
    h = Lerp(h, -kFullSteering, 0.1f);
    return;
  }
  if (WaitsForStart()) return;

  FindClosest();
  if (input::KeyReleased("Space")) AttackButton();
  ReadControls();
  DampSideSlip(*_rig);
  Animate(h, v);
  m_Car->Move(h, v, v, input::Axis("Jump"));
}

void CarUserControl::FindClosest() {
  const auto nearest = std::ranges::min_element(gos, {}, [this](const Ref<SceneObject>& bot) {
    return glm::distance(bot->transform.Position(), GetTransform().Position());
  });
  // With no bots min_element returns the end, and closest stays unset, which AttackButton() checks
  // for.
  if (nearest != gos.end()) closest = *nearest;
}

void CarUserControl::ReadControls() {
  // Braking wins over the throttle, which otherwise rises by itself, and left wins over right when
  // both are held. Braking and steering can happen in the same step.
  if (_brake || EitherHeld("Down", "S")) {
    Brake();
  } else {
    // Closes a twentieth of the gap each step: from 0 to 0.05, then 0.0975, nearing 1 without
    // passing it.
    v = Lerp(v, 1.f, 0.05f);
  }

  if (_left || EitherHeld("Left", "A")) {
    LeftRotate();
  } else if (_right || EitherHeld("Right", "D")) {
    RightRotate();
  } else {
    // Straightens by a tenth of the remaining steering each step, ten times the share by which a
    // held key turns.
    h = Lerp(h, 0.f, 0.1f);
  }
}

void CarUserControl::Brake() {
  v = Lerp(v, -1.f, 0.1f);
}

void CarUserControl::LeftRotate() {
  h = Lerp(h, -kFullSteering, 0.01f);
}

void CarUserControl::RightRotate() {
  h = Lerp(h, kFullSteering, 0.01f);
}

void CarUserControl::AttackButton() {
  if (!closest) return;
  const Vec3 pos = GetTransform().ToOwnSpace(closest->transform.Position());
  if (pos.x != 0) Swing(pos.x > 0);
  // Steps of 0.2 every tenth of a second keep the button locked for about half a second.
  Start(ReloadButton(&attackButton->GetComponent<ui::Image>(), kAttackReloadStep));
}

void CarUserControl::OnCollisionEnter(const physics::Collision& collision) {
  if (_die) return;
  const std::string& tag = collision.other.tag;
  // After the finish a bump with a racer no longer fells him, but an obstacle still does, and so
  // does a checkpoint unless _noDead is set.
  const bool hitRacer = IsFatalBump(collision) && !_finish;
  const bool hitWall = tag == CHECKPOINT_TAG && !_gameControl->_noDead;
  if (hitRacer || hitWall || tag == OBSTACLE_TAG) ToDie();
}

void CarUserControl::OnTriggerEnter(SceneObject& other) {
  if (other.tag == FINISH_TAG) {
    // Repeats every tenth of a second, so the board loses its speed in steps rather than at once.
    CallEvery("DownSpeed", kSlowingInterval, kSlowingInterval, [this] { DownSpeed(); });
  } else if (other.tag == WEAPON_TAG && !_die) {
    ToDie();
  }
}

void CarUserControl::DownSpeed() {
  m_Car->LowerTopSpeed(kSlowingShare);
}

void CarUserControl::ToDie() {
  if (const auto voice = PickFallVoice()) SoundPlayer::Instance->Play(voice, kVoiceVolume, 1);
  _rig->SetKinematic(true);
  Fall(DEATH_FORCE);
  m_Car->m_Topspeed = 0;
  m_Car->SetRollingSound(false);
  GetComponent<LongboardSpawn>().NullButton();
  // Turning the cameras' following off leaves the pivots free for PullCameraBack() to move.
  SetCameras(*pl, false);
  onPlayerDies.Raise();
  // Avoids a second routine beside a running one, which would double the speed of the pull.
  if (!offsetPivotCam.IsRunning()) offsetPivotCam = Start(PullCameraBack());
}

void CarUserControl::From_Death_To_Life() {
  Remount();
  // Has to stop before the cameras follow again, or an early return to life would leave the
  // routine still pushing the pivots back.
  offsetPivotCam.Stop();
  SetCameras(Object(), true);
  GetComponent<LongboardSpawn>().Respawn();
  _rig->SetKinematic(false);
}

void CarUserControl::SetCameras(SceneObject& target, bool following) {
  for (const auto& pivot : pivotCam) pivot->SetEnabled(following);
  for (const auto& camera : _autoC) {
    camera->SetTarget(&target);
    camera->SetEnabled(following);
  }
}

Routine CarUserControl::PullCameraBack() {
  for (float dieTimer = 0; dieTimer < CAMERA_DIE_TIME;) {
    co_await Wait::NextFrame();
    // Cuts the last frame to the time that is left, so the camera moves 1.2 * 1.5 = 1.8 metres at
    // any frame rate. At 1.19 seconds, a frame of 0.02 counts as only 0.01.
    const float seconds = std::min(Clock::FrameTime(), CAMERA_DIE_TIME - dieTimer);
    dieTimer += Clock::FrameTime();
    for (const auto& pivot : pivotCam) {
      pivot->GetTransform().Translate(-kForward * kCameraPullBackSpeed * seconds);
    }
  }
}
