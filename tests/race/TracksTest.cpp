/*
 * Checks the geometry of each track with raycasts, so that riders can revive, stay between the
 * rails and meet traffic that follows the road. Each test runs once per track name, and its
 * fixture loads a new scene with that track first. The checks walk over the waypoints and lane
 * targets found in the scene, so added ones are covered without changes here.
 */
#include <fmt/core.h>

#include "engine/physics/Raycast.h"
#include "support/SceneTest.h"

namespace {

using physics::Layer;

class TracksTest : public SceneTest, public testing::WithParamInterface<const char*> {
 protected:
  TracksTest() {
    LoadScene(fmt::format("- {{name: Race, template: race/rig, with: {{track: {}}}}}", GetParam()));
    RunFrames(2);
  }

  static const std::vector<SceneObject*>& ChildrenOf(const std::string& path) {
    return ObjectAt("Race/Track/" + path).Children();
  }

  // The ray starts 0.3 above the point and is 0.8 long, so road counts from 0.3 above the point to
  // 0.5 below it.
  static bool IsOnRoad(const Vec3& position) {
    return physics::Raycast(position + kUp * 0.3f, -kUp, 0.8f, {Layer::Road}).has_value();
  }
};

TEST_P(TracksTest, RespawnSpotsLieOnTheRoadWithAFreeRunAhead) {
  for (const SceneObject* waypoint : ChildrenOf("Waypoints")) {
    const Transform& pose = waypoint->transform;
    // The outer offsets reach a little beyond the 3.2 units at which bots revive.
    for (float offset : {-3.5f, 0.f, 3.5f}) {
      SCOPED_TRACE(fmt::format("waypoint {} at {}", waypoint->name, offset));
      const Vec3 spot = pose.ToWorld({offset, 0, 0});
      EXPECT_TRUE(IsOnRoad(spot));
      EXPECT_FALSE(
          physics::Raycast(spot + kUp * 0.3f, pose.Forward(), 4, {Layer::Default, Layer::Barrier}));
    }
  }
}

TEST_P(TracksTest, RailsCloseBothSidesWithoutReachingIntoTheRoad) {
  for (const SceneObject* waypoint : ChildrenOf("Waypoints")) {
    const Transform& pose = waypoint->transform;
    for (float side : {-1.f, 1.f}) {
      // The 7 units of reach leave room for the accepted 5.6 to 6.4. A gap in the rail gives no
      // hit, which the assertion stops before the distance is read.
      const auto rail =
          physics::Raycast(pose.Position() + kUp, pose.Right() * side, 7, {Layer::Barrier});
      ASSERT_TRUE(rail) << "waypoint " << waypoint->name;
      EXPECT_NEAR(rail->distance, 6, 0.4) << "waypoint " << waypoint->name;
    }
  }
}

TEST_P(TracksTest, TrafficLanesFollowTheRoadAndMissTheObstacles) {
  for (const char* lane : {"Traffic/Left/Targets", "Traffic/Right/Targets"}) {
    const auto& targets = ChildrenOf(lane);
    // Without enough targets the loop below would check little or nothing and still pass.
    ASSERT_GT(targets.size(), 50u);
    for (std::size_t i = 1; i < targets.size(); ++i) {
      SCOPED_TRACE(fmt::format("{}/{}", lane, i));
      const Vec3 from = targets[i - 1]->transform.Position();
      const Vec3 leg = targets[i]->transform.Position() - from;
      EXPECT_TRUE(IsOnRoad(from + leg / 2.f));
      // A unit vector to the side, so the two rays run one unit left and right of the leg and
      // sweep a car's width along its full length.
      const Vec3 halfCar = targets[i]->transform.Right();
      for (const Vec3& flank : {from - halfCar, from + halfCar}) {
        EXPECT_FALSE(physics::Raycast(flank + kUp * 0.5f, Direction(leg), glm::length(leg),
                                      {Layer::Default}));
      }
    }
  }
}

// The track's name becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, TracksTest, testing::Values("alpine", "coast", "canyon"),
                         [](const auto& track) { return std::string(track.param); });

}  // namespace
