#pragma once

#include "race/respawn/RacerSpawn.h"

/// A bot's way back onto the road. Its `_wayItr` is the last waypoint passed.
class EnemySpawn final : public RacerSpawn {
 public:
  void Describe(Fields& field) override;

  /// Puts the board at the last waypoint passed; a bot that has finished stays where it is.
  void Respawn();

  /// The start slot, from 1.
  int pos = 0;

 private:
  void OnStart() override { BeginWatch(*wayPoints); }

  float CheckInterval() const override { return 0.05f; }
  void OnUpset() override;
  void NoteProgress() override;

  /// The parent of the waypoints.
  Ref<SceneObject> wayPoints;
  /// Metres to the right of the waypoint, so that bots do not land on each other.
  float deviation = 0;
};
