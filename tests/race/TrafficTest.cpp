/*
 * Checks the cars that share the road with the riders: where they drive, how they are reused, when
 * the danger sign warns of them and how the pool behind them hands out objects. The first tests
 * play whole races and watch for long stretches of simulated time, because cars must run a full
 * lane before they are recycled. The sign and the pool are then tested in tiny scenes without a
 * race, where events are raised by hand and each step can be followed exactly.
 */
#include "engine/physics/Raycast.h"
#include "race/respawn/RespawnCountController.h"
#include "race/traffic/CarsNavigation.h"
#include "race/traffic/DistancePoints.h"
#include "race/traffic/ObjectPool.h"
#include "support/RaceTest.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Traffic : public RaceTest {
 protected:
  static std::vector<ObstacleCar*> CarsOnTheRoad() {
    // The search also returns inactive cars, which wait in the pool and are not on the road, so
    // they are dropped here.
    std::vector<ObstacleCar*> cars = Scenes::FindAll<ObstacleCar>();
    std::erase_if(cars, [](const ObstacleCar* car) { return !car->Object().IsActive(); });
    return cars;
  }

  /// The distance from the line through a lane's targets.
  static float OffLane(const ObstacleCar& car) {
    const auto& targets =
        ObjectAt("//Traffic/" + EnumName(car.CurrentRoadSide()) + "/Targets").Children();
    // Within 30 units of the lane's own object a car passes at any offset; elsewhere the search
    // starts from a huge value that the first leg replaces.
    float least =
        glm::distance(PositionOf(car), car.Object().Parent()->transform.Position()) < 30 ? 0 : 1e9f;
    for (size_t i = 1; i < targets.size(); ++i) {
      const Vec3 from = targets[i - 1]->transform.Position();
      const Vec3 along = targets[i]->transform.Position() - from;
      // The car's position is projected onto the leg and clamped to its ends. On a leg 10 long, a
      // car 3 along and 0.5 beside gives 30 / 100 = 0.3, so the nearest point lies 3 along and the
      // distance is 0.5.
      const float share = Clamp01(glm::dot(PositionOf(car) - from, along) / glm::dot(along, along));
      least = std::min(least, glm::distance(PositionOf(car), from + along * share));
    }
    return least;
  }
};

TEST_F(Traffic, OnlyTheTrafficModeHasCars) {
  StartRace(GameMode::SprintRace);
  // Inactive cars would be found too, so this also rules out a filled pool.
  EXPECT_THAT(Scenes::FindAll<ObstacleCar>(), IsEmpty());
}

TEST_F(Traffic, CarsKeepTheirLaneLieOnTheRoadGoRoundAgainAndStopAtAWin) {
  // An extra end point on target 3, in the middle of the left lane, reports cars that pass there.
  // It serves to count passes apart from the real end of the path.
  StartRace(GameMode::SoloCarRace,
            "{//Traffic/Left/Targets/3: {components: {EndPointController: }}}");
  Stand(Player(), 0, 0);
  const size_t placed = CarsOnTheRoad().size();
  int recycled = 0;
  int entered = 0;
  const Subscription ends =
      Get<CarsNavigation>("//Traffic/Left").onPathEnded.Subscribe([&](ObstacleCar&) {
        ++recycled;
      });
  const Subscription enters = Get<EndPointController>("//Traffic/Left/Targets/3")
                                  .OnEndPathReached.Subscribe([&](ObstacleCar&) { ++entered; });

  for (int second = 0; second < 48; ++second) {
    RunSeconds(1);
    for (const ObstacleCar* car : CarsOnTheRoad()) {
      ASSERT_LT(OffLane(*car), 0.7f) << second;
      // The ray starts 1 above the car and reaches only 0.05 below it, so a car floating higher
      // than that over the road fails.
      const auto road =
          physics::Raycast(PositionOf(*car) + kUp, -kUp, 1.05f, {physics::Layer::Road});
      ASSERT_TRUE(road);
      ASSERT_LT(AngleBetween(road->normal, car->GetTransform().Up()), 3);
    }
  }
  EXPECT_GT(CarsOnTheRoad().size(), placed);
  // By now the whole pool is in use, so both counts agree.
  EXPECT_THAT(CarsOnTheRoad(), SizeIs(Scenes::FindAll<ObstacleCar>().size()));
  EXPECT_GE(recycled, 2);
  // Cars pass target 3 on the way to the end of the lane, and recycled ones pass it again, so
  // passes must outnumber completed runs.
  EXPECT_GT(entered, recycled);

  PlaceAtFinish(Player());
  // The cars get 2.5 s to roll to a halt before their position is taken as final.
  RunSeconds(2.5);
  const Vec3 stoppedAt = PositionOf(*CarsOnTheRoad().front());
  RunSeconds(1);
  EXPECT_LT(glm::distance(PositionOf(*CarsOnTheRoad().front()), stoppedAt), 0.01f);
}

TEST_F(Traffic, TheSignWarnsOfTheCarThatFellsARiderInItsLaneAndTheRevivalIsSafe) {
  StartRace(GameMode::SoloCarRace,
            R"({LeftTraffic: {components: {DangerView: {dangerView: Sign, distanceCalculating: .}},
                                                     children: [{name: Sign, active: false}]}})");
  // An offset of -2.6 places the rider in the left lane, so a car of that lane must hit him sooner
  // or later.
  Stand(Player(), 2, -2.6f);
  RunSeconds(1);
  EXPECT_FALSE(ObjectAt("//LeftTraffic/Sign").IsActive());
  RunUntil([] { return ObjectAt("//LeftTraffic/Sign").IsActive(); }, 30);
  // Still standing 3 s after the sign lights up, he has had at least that much warning.
  RunSeconds(3);
  EXPECT_FALSE(Player()._die);
  RunUntil([] { return Player()._die; }, 10);

  RunUntil([] { return !Player()._die; }, 3);
  // A top speed of 0 keeps the rider at the spot where he revived. For 40 s traffic goes by, and
  // the count of 1 shows that no car reaches him there.
  BoardOf(Player()).m_Topspeed = 0;
  RunSeconds(40);
  EXPECT_EQ(Scenes::FindAll<RespawnCountController>().front()->RespawnCount(), 1);
}

using Danger = SceneTest;

TEST_F(Danger, TheSignIsLitForCarsOfItsSideUpToThreePointsAhead) {
  LoadScene(R"(
- {name: Player, components: {ListenedDistancePlayer: }}
- {name: Car, components: {ObstacleCar: , ListenedDistanceCar: {car: .}}}
- {name: Point, components: {DistancePointTrigger: , DistancePointsObserver: {distancePointsTriggers: [.]}}}
- name: Left
  components:
    CarDistanceCalculating: {sideTarget: Left, observer: /Point}
    DangerView: {dangerView: ., distanceCalculating: .}
- name: Right
  components:
    CarDistanceCalculating: {sideTarget: Right, observer: /Point}
    DangerView: {dangerView: ., distanceCalculating: .})");
  // The steps build on each other, as each moves only one of the two. Nothing lights until both
  // are known; then the car at 5 is 4 ahead of 1 (dark), 3 ahead of 2 (lit) and behind 6 (dark).
  // When both are level it depends on who moved: the sign stays lit when the player draws level at
  // 5 and goes out when the car does at 6.
  const std::tuple<const char*, int, bool> steps[] = {
      {"Player", 1, false}, {"Car", 5, false}, {"Player", 2, true}, {"Player", 5, true},
      {"Player", 6, false}, {"Car", 7, true},  {"Car", 6, false}};
  for (const auto& [who, point, isLit] : steps) {
    Get<DistancePointTrigger>("Point").onTriggerEnter.Raise(
        Get<AbstractListenedDistanceObject>(who), point);
    EXPECT_EQ(ObjectAt("Left").IsActive(), isLit) << who << point;
    // The car belongs to the left side, so the right sign stays dark although both sides share one
    // observer.
    EXPECT_FALSE(ObjectAt("Right").IsActive());
  }
}

using Pool = SceneTest;

TEST_F(Pool, HandsOutInactiveElementsInOrderAndTakesOthersIn) {
  assets.Write("templates/point.yaml", "components: {CarTargetPoint: }");
  LoadScene("[{name: Box}, {name: Stray, position: [1, 2, 3], components: {CarTargetPoint: }}]");
  ObjectPool<CarTargetPoint> pool(Asset<Template>::Load("point"), 2, &ObjectAt("Box"));
  CarTargetPoint& first = *pool.HasFreeElement();
  CarTargetPoint& stray = Get<CarTargetPoint>("Stray");
  first.Object().SetActive(true);
  // The first element is active and therefore taken, so the next inactive one in order is offered.
  EXPECT_EQ(pool.HasFreeElement(), pool.GetAllElements()[1].Get());
  EXPECT_FALSE(pool.TryReturnObjectToPool(stray));

  EXPECT_TRUE(pool.AddUniqueObjectToPool(stray, true));
  // The pool already holds the object, and a second entry would let it be handed out twice.
  EXPECT_FALSE(pool.AddUniqueObjectToPool(stray, true));
  EXPECT_EQ(ObjectAt("Box/Stray").transform.Position(), Vec3(0));
  EXPECT_TRUE(pool.RemoveObjectFromPool(first, true));
  pool.ReturnAllObjectsToPool();
  RunFrames();
  // Two elements plus the stray minus the removed one leave 2. Box has as many children, so the
  // removed object left the scene along with the pool.
  EXPECT_THAT(pool.GetAllFreeElements(), SizeIs(2));
  EXPECT_THAT(ObjectAt("Box").Children(), SizeIs(2));
}

}  // namespace
