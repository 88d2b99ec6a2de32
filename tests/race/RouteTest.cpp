/*
 * Checks how distances along a circuit become points and how trackers follow it, on a hand-made
 * square whose results can be worked out on paper. A tracker asks the circuit for points and moves
 * its own target object ahead, while the circuit tells each tracker the stretch it is on. The
 * final test leaves the square and lets the seeking steering turn a real racer.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "race/respawn/LongboardSpawn.h"
#include "race/route/CarEnemyControl.h"
#include "race/route/WayPoints.h"
#include "race/route/WaypointProgressTracker.h"
#include "support/RaceTest.h"

namespace {

class RouteTest : public RaceTest {
 protected:
  /// A square of 10 m with two trackers, A and B.
  void LoadSquare(const std::string& circuitFields, const std::string& style = "SmoothAlongRoute") {
    // Doubled braces come out of the formatting as single ones. {0} is spliced into the circuit's
    // fields, and {1} sets the progress style of A alone; B keeps the default.
    LoadScene(fmt::format(R"(
- name: Route
  components:
    WaypointCircuit: {{{0}, enemyId: race/enemy_id, enemyWaipoint: [/A, /B]}}
    WayPoints:
  children:
    - {{name: "0", position: [0, 0, 0], components: {{WayPoint: }}}}
    - {{name: "1", position: [0, 0, 10], components: {{WayPoint: }}}}
    - {{name: "2", position: [10, 0, 10], components: {{WayPoint: }}}}
    - {{name: "3", position: [10, 0, 0], components: {{WayPoint: }}}}
- name: A
  components:
    WaypointProgressTracker: {{circuit: /Route, enemyID: race/enemy_id, id: 0, progressStyle: {1}}}
- name: B
  components:
    WaypointProgressTracker: {{circuit: /Route, enemyID: race/enemy_id, id: 1}}
)",
                          circuitFields, style));
  }

  static WaypointCircuit& Circuit() { return Get<WaypointCircuit>("Route"); }
  static Vec3 TargetOfA() { return ObjectAt("A Waypoint Target").transform.Position(); }

  static constexpr const char* kStraight = "waypointList: {items: /Route/*}, smoothRoute: false";
};

TEST_F(RouteTest, DistancesWrapRoundTheLoop) {
  LoadSquare(kStraight);
  // The lap is 40 m long. 14 lies 4 m into the second side, 43 wraps to 3, and -2 wraps to 38,
  // which is 2 m short of the start.
  const std::pair<float, Vec3> cases[] = {
      {0, {0, 0, 0}}, {14, {4, 0, 10}}, {35, {5, 0, 0}}, {43, {0, 0, 3}}, {-2, {2, 0, 0}}};
  for (const auto& [distance, point] : cases) {
    EXPECT_LT(glm::distance(Circuit().GetRoutePosition(distance), point), 1e-4) << distance;
  }
  EXPECT_LT(glm::distance(Circuit().GetRoutePoint(12).direction, kRight), 1e-4);
  EXPECT_EQ(Get<WayPoint>("Route/3").GetFullDist(), 30);
  EXPECT_EQ(Get<WayPoints>("Route").fullDist, 40);
}

TEST_F(RouteTest, ASmoothRouteBulgesAndReportsNoStretch) {
  LoadSquare("waypointList: {items: /Route/*}");
  // Halfway between two points a Catmull-Rom curve gives (-p0 + 9 p1 + 9 p2 - p3) / 16. For z on
  // this side that is (0 + 90 + 90 - 0) / 16 = 11.25, so the curve bulges 1.25 m outwards.
  EXPECT_LT(glm::distance(Circuit().GetRoutePosition(15), Vec3(5, 0, 11.25)), 1e-4);
  EXPECT_LT(glm::distance(Circuit().GetRoutePosition(35), Vec3(5, 0, -1.25)), 1e-4);
  // The queries fell on stretches 1 and 3, yet the tracker's number is untouched.
  EXPECT_EQ(Get<WaypointProgressTracker>("A")._num, 0);
}

TEST_F(RouteTest, EachTrackerLearnsItsOwnStretchAndLeadsItsBot) {
  LoadSquare(kStraight);
  ObjectAt("A").transform.SetPosition({0, 0, 3});
  ObjectAt("B").transform.SetPosition({4, 0, 10.5});
  RunSeconds(0.5);
  // Both trackers query the same circuit, so each answer must reach the tracker that asked and not
  // overwrite the other's number.
  EXPECT_EQ(Get<WaypointProgressTracker>("A")._num, 0);
  EXPECT_EQ(Get<WaypointProgressTracker>("B")._num, 1);
  // A stands at z = 3 and its target runs 5 m ahead.
  EXPECT_NEAR(TargetOfA().z, 8, 0.05);
}

TEST_F(RouteTest, APointToPointTrackerMovesOnNearEachWaypointAndStartsOver) {
  LoadSquare(kStraight, "PointToPoint");
  // A starts at the origin, on waypoint 0, so the first frame already takes it on to waypoint 1.
  RunFrames();
  for (const Vec3& next : {Vec3(0, 0, 10), Vec3(10, 0, 10), Vec3(10, 0, 0), Vec3(0)}) {
    EXPECT_EQ(TargetOfA(), next);
    ObjectAt("A").transform.SetPosition(next + kUp * 3.9f);
    RunFrames();
  }
}

TEST_F(RouteTest, ACircuitWithoutLengthIsAnErrorAndHarmless) {
  // Each of these lists has a length of zero, by which no distance can be wrapped.
  for (const char* items : {"[]", "[/Route/1]", "[/Route/1, /Route/1]"}) {
    LoadSquare(fmt::format("waypointList: {{items: {}}}", items), "PointToPoint");
    RunFrames(3);
    // Three frames and two trackers still yield a single message, so the error is not repeated
    // with every update.
    EXPECT_THAT(TakeLog(Log::Level::Error), testing::SizeIs(1)) << items;
    EXPECT_EQ(Circuit().GetRoutePosition(5), Vec3(0));
  }
}

TEST_F(RouteTest, TheSeekingSteeringTurnsTowardsTheNextWaypointOnceItIsSetUp) {
  StartRace(GameMode::SoloSprintRace,
            "{Player: {components: {CarEnemyControl: {_angularSpeed: 0.2}}}}");
  // The player's own control is switched off so that only the seeking steering can turn the board.
  Player().SetEnabled(false);
  // He starts 3 units to the right of waypoint 0, so turning towards the route means turning left,
  // to negative x.
  PlaceAt(Player(), 0, 3);
  Player().GetComponent<CarEnemyControl>().Initing();
  RunSeconds(1);
  EXPECT_LT(Player().GetTransform().Forward().x, -0.1);
  EXPECT_THAT(TakeLog(Log::Level::Error), testing::Contains(testing::StartsWith("LEFT -1")));

  EXPECT_EQ(CarEnemyControl::ClampAngle(350, -20, 5), 5);
  // The lower limit of -20 is returned as 360 - 20 = 340.
  EXPECT_EQ(CarEnemyControl::ClampAngle(-30, -20, 5), 340);
}

}  // namespace
