#pragma once

#include <vector>

#include "engine/scene/Component.h"

class WaypointProgressTracker;

/// Names the tracker for which the circuit is working, by its index in the circuit's list.
class EnemyID final : public DataAsset {
 public:
  void Describe(Fields& field) override { field("id", id); }

  int id = 0;
};

struct RoutePoint {
  Vec3 position{0};
  Vec3 direction{0};
};

/// The closed route that bots follow. Distances are metres along it from the first waypoint, and
/// wrap round.
class WaypointCircuit final : public Component {
 public:
  struct WaypointList {
    void Describe(Fields& field) { field("items", items); }

    std::vector<Ref<SceneObject>> items;
  };

  static inline Ref<WaypointCircuit> Instance;

  void Describe(Fields& field) override;

  const std::vector<Ref<SceneObject>>& Waypoints() const { return waypointList.items; }
  /// 0 for a circuit that is no route, whose every point is the origin.
  float Length() const { return distances.empty() ? 0 : distances.back(); }

  RoutePoint GetRoutePoint(float dist);
  /// On a route of straight stretches, also tells the current tracker which stretch that is.
  Vec3 GetRoutePosition(float dist);

 private:
  void OnCreate() override;
  void CachePositionsAndDistances();
  /// Wraps the index round.
  const Vec3& Point(int index) const;

  WaypointList waypointList;
  /// A spline through the waypoints in place of straight stretches.
  bool smoothRoute = true;
  /// How finely an editor draws the route; the game does not read it.
  float editorVisualisationSubsteps = 100;
  Asset<EnemyID> enemyId;
  std::vector<Ref<WaypointProgressTracker>> enemyWaipoint;

  int numPoints = 0;
  // One more than there are waypoints: the last closes the loop.
  std::vector<Vec3> points;
  std::vector<float> distances;
};
