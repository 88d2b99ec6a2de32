/*
 * Runs a loop that notes progress, waits CheckInterval() seconds and then tests the lean. Once the
 * board has tipped, OnUpset() is called and the loop ends, so watching again takes another
 * RestartWatch().
 */
#include "race/respawn/RacerSpawn.h"

void RacerSpawn::Describe(Fields& field) {
  field.State("_wayItr", _wayItr);
}

void RacerSpawn::BeginWatch(const SceneObject& chain) {
  _wayPoint.assign(chain.Children().begin(), chain.Children().end());
  RestartWatch();
}

void RacerSpawn::RestartWatch() {
  angleCheck.Stop();
  angleCheck = Start(Watch());
}

void RacerSpawn::MoveToWaypoint(int index, const Vec3& offset) {
  const Transform& waypoint = _wayPoint.at(index)->transform;
  GetTransform().SetPosition(waypoint.Position());
  GetTransform().SetRotation(waypoint.LocalRotation());
  GetTransform().Translate(offset);
}

Routine RacerSpawn::Watch() {
  do {
    NoteProgress();
    co_await Wait::Seconds(CheckInterval());
  } while (!IsUpset());
  OnUpset();
}

bool RacerSpawn::IsUpset() const {
  constexpr float kRounding = 0.001f;
  // The small tolerance lets a lean of 29.9995 degrees count as the full 30.
  return AngleBetween(GetTransform().Up(), kUp) >= kUpsetAngle - kRounding;
}
