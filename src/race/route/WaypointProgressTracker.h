#pragma once

#include "engine/scene/Component.h"
#include "race/route/WaypointCircuit.h"

/// Measures how far along the route a bot has come, and keeps its target a little ahead of it.
class WaypointProgressTracker final : public Component {
 public:
  enum class ProgressStyle { SmoothAlongRoute, PointToPoint };

  void Describe(Fields& field) override;

  void Reset();

  /// The waypoint that starts the stretch the bot is on; the circuit sets it.
  int _num = 0;

 private:
  void OnStart() override;
  void OnFrame() override;

  void LeadAlongRoute();
  void LeadPointToPoint();
  void TargetWaypoint();
  /// Moves the progress on by that share of the way to the bot, if the bot is beyond it.
  void CatchUp(float share);

  Ref<WaypointCircuit> circuit;
  // How far ahead the target lies, and where its direction is taken: metres, plus seconds of
  // travel.
  float lookAheadForTargetOffset = 5;
  float lookAheadForTargetFactor = 0.1f;
  float lookAheadForSpeedOffset = 10;
  float lookAheadForSpeedFactor = 0.2f;
  ProgressStyle progressStyle = ProgressStyle::SmoothAlongRoute;
  /// Metres within which a waypoint counts as reached.
  float pointToPointThreshold = 4;
  Ref<SceneObject> target;
  Asset<EnemyID> enemyID;
  /// This tracker's index in the circuit's list.
  int id = 0;

  float progressDistance = 0;
  int progressNum = 0;
  Vec3 lastPosition{0};
  /// Metres a second, smoothed.
  float speed = 0;
};
