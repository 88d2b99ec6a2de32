/*
 * Fells an upset bot and puts it back on the road, taking the respawn point from its waypoint
 * tracker.
 */
#include "race/respawn/EnemySpawn.h"

#include "race/riders/CarAIControl.h"
#include "race/route/WaypointProgressTracker.h"

REGISTER_TYPE(EnemySpawn);

void EnemySpawn::Describe(Fields& field) {
  RacerSpawn::Describe(field);
  field("wayPoints", wayPoints);
  field("deviation", deviation);
  field.State("pos", pos);
}

void EnemySpawn::OnUpset() {
  // Taken before the bot falls, so that Respawn finds the latest waypoint.
  NoteProgress();
  auto& bot = GetComponent<CarAIControl>();
  if (!bot._die) bot.ToDie();
}

void EnemySpawn::NoteProgress() {
  _wayItr = GetComponent<WaypointProgressTracker>()._num;
}

void EnemySpawn::Respawn() {
  const bool isUnderWay = _wayItr > 1;
  if (!isUnderWay || !GetComponent<CarAIControl>()._finish) {
    // Up to waypoint 1 the bot returns to waypoint 0, finished or not; from 2 on it returns to the
    // one it passed last.
    MoveToWaypoint(isUnderWay ? _wayItr : 0, kRight * deviation);
  }
  RestartWatch();
}
