/*
 * Turns a list of waypoints into a closed route that answers where a given distance lies and which
 * way the route runs there. OnCreate fills two parallel tables, points and running distances, and
 * later queries read only these, so a waypoint moved afterwards does not change the route. On
 * straight stretches a query also writes to the tracker that enemyId selects.
 */
#include "race/route/WaypointCircuit.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "race/route/WaypointProgressTracker.h"

namespace {

/// Metres ahead at which the route's direction is taken.
constexpr float kDirectionStep = 0.1f;

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend.
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
  return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t * t +
                 (3.f * p1 - p0 - 3.f * p2 + p3) * t * t * t);
}

}  // namespace

REGISTER_TYPE(EnemyID);
REGISTER_TYPE(WaypointCircuit);

void WaypointCircuit::Describe(Fields& field) {
  field("waypointList", waypointList);
  field("smoothRoute", smoothRoute);
  field("editorVisualisationSubsteps", editorVisualisationSubsteps);
  field("enemyId", enemyId);
  field("enemyWaipoint", enemyWaipoint);
  field.State("numPoints", numPoints);
  field.State("Length", Length());
}

void WaypointCircuit::OnCreate() {
  if (!Instance) Instance = this;
  numPoints = static_cast<int>(Waypoints().size());
  // The modulo in the caching loop needs at least one waypoint. Waypoints that all coincide still
  // give length 0 and reach the error below.
  if (numPoints >= 2) CachePositionsAndDistances();
  if (Length() > 0) return;
  Log::Error(fmt::format("The route '{}' needs two waypoints that lie apart", Object().Path()));
}

void WaypointCircuit::CachePositionsAndDistances() {
  for (int k = 0; k <= numPoints; ++k) {
    const Vec3 point = Waypoints()[k % numPoints]->transform.Position();
    // Waypoints at 0, 10 and 25 metres on a line give distances 0, 10, 25 and 50.
    distances.push_back(k == 0 ? 0 : distances.back() + glm::distance(points.back(), point));
    points.push_back(point);
  }
}

const Vec3& WaypointCircuit::Point(int index) const {
  // Adding numPoints first lets the spline ask for index -1, which with four waypoints is 3.
  return points[(index + numPoints) % numPoints];
}

RoutePoint WaypointCircuit::GetRoutePoint(float dist) {
  const Vec3 position = GetRoutePosition(dist);
  return {position, Direction(GetRoutePosition(dist + kDirectionStep) - position)};
}

Vec3 WaypointCircuit::GetRoutePosition(float dist) {
  if (Length() == 0) return Vec3(0);
  // Rounding down wraps negative distances too: with length 50, 120 becomes 20 and -5 becomes 45.
  // The clamp catches rounding errors at the ends.
  dist = std::clamp(dist - std::floor(dist / Length()) * Length(), 0.f, Length());
  // Distance 0 is the end of the closing stretch.
  if (dist == 0) dist = Length();

  // Finds the first table entry not below dist. With distances 0, 10, 25 and 50, a dist of 20
  // gives end 2, start 1 and a share of two thirds. A dist of 0 would give start -1.
  const int end = static_cast<int>(std::ranges::lower_bound(distances, dist) - distances.begin());
  const int start = end - 1;
  const float share = InverseLerp(distances.at(start), distances.at(end), dist);
  if (smoothRoute) {
    return CatmullRom(Point(start - 1), Point(start), Point(end), Point(end + 1), share);
  }
  // The last query wins, including the one that GetRoutePoint makes slightly ahead for the
  // direction.
  enemyWaipoint.at(enemyId->id)->_num = start;
  return Lerp(Point(start), Point(end), share);
}
