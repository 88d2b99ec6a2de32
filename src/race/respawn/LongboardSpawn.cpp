/*
 * Follows the player along the waypoints and puts him back on the road. NoteProgress advances
 * _wayItr as the board rides, Respawn returns the board to the waypoint before that one, and
 * ProvRaycast sets it on the surface. ProvNumbers reads the same counter for the ranking.
 */
#include "race/respawn/LongboardSpawn.h"

#include <algorithm>

#include "engine/physics/Raycast.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "race/riders/ButtonReload.h"
#include "race/riders/CarUserControl.h"

namespace {

/// From the waypoint, along its own axes.
const Vec3 kRespawnOffset{1, 0.5f, 0};
constexpr float kReloadStep = 0.02f;
// Metres.
constexpr float kSnapReach = 10;
constexpr float kRideHeight = 0.1f;
/// Newtons.
constexpr float kSnapForce = 300000;

}  // namespace

REGISTER_TYPE(LongboardSpawn);

void LongboardSpawn::Describe(Fields& field) {
  RacerSpawn::Describe(field);
  field("_wayGlob", _wayGlob);
  field("_respBtn", _respBtn);
  field.State("_first", _first);
  field.Operation("RespawnButton", [this] { RespawnButton(); });
}

void LongboardSpawn::OnCreate() {
  if (!Instance) Instance = this;
}

void LongboardSpawn::OnStart() {
  NullButton();
  BeginWatch(*_wayGlob);
}

void LongboardSpawn::OnUpset() {
  auto& player = GetComponent<CarUserControl>();
  // A finished or already fallen player is left alone, so ToDie is not repeated.
  if (!player._finish && !player._die) player.ToDie();
}

void LongboardSpawn::NoteProgress() {
  const Vec3 toNext = _wayPoint.at(_wayItr)->transform.Position() - GetTransform().Position();
  // A waypoint is passed when it falls behind after having been ahead. Clearing _first means that
  // the following one must be seen ahead before it can count. With 10 waypoints _wayItr stops at
  // 9, which keeps at() in range.
  if (glm::dot(GetTransform().Forward(), toNext) >= 0) {
    _first = true;
  } else if (_first && _wayItr < std::ssize(_wayPoint) - 1) {
    ++_wayItr;
    _first = false;
  }
}

void LongboardSpawn::Respawn() {
  // A _wayItr of 5 gives waypoint 4; before the first is passed, max keeps the index at 0.
  MoveToWaypoint(std::max(_wayItr - 1, 0), kRespawnOffset);
  ProvRaycast();
  RestartWatch();
}

void LongboardSpawn::ProvRaycast() {
  Transform& board = GetTransform();
  const Vec3 position = board.Position();
  const auto hit = physics::Raycast(position, -board.Up(), kSnapReach, {physics::Layer::Road});
  // With no road within reach the board stays where it is and gets no push.
  if (!hit) return;
  // Only the height changes: road at 2 puts the board at 2.1.
  board.SetPosition({position.x, hit->point.y + kRideHeight, position.z});
  GetComponent<physics::Rigidbody>().AddRelativeForce(board.Up() * -kSnapForce);
}

void LongboardSpawn::RespawnButton() {
  auto& player = GetComponent<CarUserControl>();
  // Only a player who is still riding is moved directly; the button reloads in both cases.
  if (player._die) {
    player.From_Death_To_Life();
  } else {
    Respawn();
  }
  NullButton();
}

void LongboardSpawn::NullButton() {
  Start(ReloadButton(_respBtn, kReloadStep));
}
