/*
 * Checks how the player's board turns input into steering, wheel torque and speed. Some tests feed
 * keys and let the race run; others call Move directly and read the wheels at once, with no frame
 * in between that could change them. A replacement of the global operator new counts allocations,
 * so that one test can show that Move makes none.
 */
#include <pthread.h>

#include <cstdlib>

#include "config/prefs/PlayerPrefsHelper.h"
#include "engine/input/Feed.h"
#include "engine/physics/WheelCollider.h"
#include "support/RaceTest.h"

// The address sanitizer has its own operator new.
#ifndef __SANITIZE_ADDRESS__
namespace {
// Only the test's own thread counts. Not a thread_local: mold 1.10 lays thread-local storage out
// where the loader cannot protect it in some binaries, which then do not start.
const pthread_t testThread = pthread_self();
int allocations = 0;
}  // namespace

// The default array form of new calls this one, so arrays are counted too. Zero bytes are rounded
// up to one because malloc may return null for them, while new must not.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (pthread_equal(pthread_self(), testThread)) ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
// Memory from the replaced new comes from malloc, so each form of delete has to give it back with
// free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
#endif

namespace {

class VehicleTest : public RaceTest {
 protected:
  static CarController& Board() { return BoardOf(Player()); }
  static const physics::WheelCollider& RearWheel() {
    return Get<physics::WheelCollider>("Race/Player/Suspension/RearLeft");
  }

  // No frame runs after the release, so a check right after this call still sees the state of the
  // last held frame.
  void Hold(const std::string& key, double seconds) {
    input::FeedKey(key, true);
    RunSeconds(seconds);
    input::FeedKey(key, false);
  }
};

#ifndef __SANITIZE_ADDRESS__
TEST_F(VehicleTest, MoveAllocatesNothing) {
  StartRace(GameMode::SoloSprintRace);
  RunSeconds(1);
  CarController& board = Board();
  // Read only after the board has been looked up, since the lookup may allocate as well.
  const int before = allocations;
  // Loading the race must have allocated. A zero here would mean that the counter is not in use
  // and the comparison below proves nothing.
  ASSERT_GT(before, 0);
  board.Move(0.3f, 1, 1, 0);
  board.Move(-1, -1, -1, 1);
  board.m_Topspeed = 0;
  board.Move(0, 1, 1, 0);
  EXPECT_EQ(allocations, before);
}
#endif

TEST_F(VehicleTest, KeysSteerAndLeftPrevailsAndReleasingThemEasesBack) {
  StartRace(GameMode::SoloSprintRace);
  Hold("D", 0.6);
  EXPECT_NEAR(Player().h, 0.13, 0.01);
  EXPECT_GT(Player().GetTransform().Forward().x, 0.01);

  // Right stays down during the whole hold of Left. If the two keys cancelled out, h would stay
  // near 0 instead of going below -0.1.
  input::FeedKey("Right", true);
  Hold("Left", 1.2);
  input::FeedKey("Right", false);
  EXPECT_LT(Player().h, -0.1);
  RunSeconds(1);
  EXPECT_NEAR(Player().h, 0, 0.01);
  // No key for driving on is held; the board accelerates by itself.
  EXPECT_GT(Player().v, 0.99);
}

TEST_F(VehicleTest, TheHandBrakeLetsGoAlsoAtACrawl) {
  StartRace(GameMode::SoloSprintRace);
  Hold("Left Shift", 0.2);
  ASSERT_GT(RearWheel().brakeTorque, 0);
  ASSERT_LT(Board().CurrentSpeed(), 5);
  RunSeconds(2);
  EXPECT_GT(Board().CurrentSpeed(), 20);
}

TEST_F(VehicleTest, TheFootBrakeBrakesAtSpeedAndReversesAtACrawlOrInADrift) {
  StartRace(GameMode::SoloSprintRace);
  const struct {
    Vec3 velocity;
    bool brakes;
  } cases[] = {{{0, 0, 10}, true}, {{0, 0, 2}, false}, {{10, 0, 5}, false}};
  // In the third case the board moves at about 11.2, faster than in the first, but some 63 degrees
  // off its nose, so it is the direction and not the speed that rules out braking.
  for (const auto& each : cases) {
    BodyOf(Player()).velocity = each.velocity;
    Board().Move(0, -1, -1, 0);
    EXPECT_EQ(RearWheel().brakeTorque > 0, each.brakes);
    EXPECT_EQ(RearWheel().motorTorque < 0, !each.brakes);
  }
}

TEST_F(VehicleTest, ABoardWithABonusLeapsToItsHigherTopSpeedAndCanStillBrakeFromThere) {
  PlayerPrefsHelper::SetInt("PlayerBoard", 4);
  StartRace(GameMode::SoloSprintRace, "{Player: {components: {CarController: {m_Topspeed: 30}}}}");
  EXPECT_GT(Board().MaxSpeed(), 31);
  float before = 0;
  RunUntil(
      [&] {
        if (Board().CurrentSpeed() >= Board().MaxSpeed()) return true;
        // Keeps the last speed seen below the maximum. It has to be more than 1 short of it, which
        // shows that the final stretch is taken in one leap and not approached gradually.
        before = Board().CurrentSpeed();
        return false;
      },
      4);
  EXPECT_LT(before, Board().MaxSpeed() - 1);
  RunSeconds(0.5);
  EXPECT_NEAR(Board().CurrentSpeed(), Board().MaxSpeed(), 0.5);

  Hold("Down", 0.8);
  EXPECT_LT(Board().CurrentSpeed(), Board().MaxSpeed() - 10);
}

TEST_F(VehicleTest, TheDriveTypeSharesOutTheTorqueAndTheSpeedTypeSetsTheCap) {
  StartRace(GameMode::SoloSprintRace, R"({Player: {components: {CarController: {
    m_CarDriveType: RearWheelDrive, m_SpeedType: KPH, m_Topspeed: 36, m_FullTorqueOverAllWheels: 100}}}})");
  BodyOf(Player()).velocity = {0, 0, 20};
  Board().Move(0, 0.5f, 0, 0);
  EXPECT_EQ(RearWheel().motorTorque, 25);
  EXPECT_EQ(Get<physics::WheelCollider>("Race/Player/Suspension/FrontLeft").motorTorque, 0);
  EXPECT_NEAR(glm::length(BodyOf(Player()).velocity), 10, 0.001);
}

TEST_F(VehicleTest, TractionControlStartsLowAndRaisesTheTorqueWhileNoWheelSlips) {
  LoadRace(GameMode::SoloSprintRace, R"({Player: {components: {CarController: {
    m_TractionControl: 0.5, m_FullTorqueOverAllWheels: 80}}}})");
  // The total starts at 80 × (1 - 0.5) = 40 and climbs by 20 with each Move up to the full 80,
  // where it stays. This needs a board that has not been driven yet, or the first value would
  // already be higher.
  for (const float torque : {40, 60, 80, 80}) {
    Board().Move(0, 1, 0, 0);
    EXPECT_EQ(RearWheel().motorTorque, torque / 4);
  }
}

using MoveAngleTest = SceneTest;

TEST_F(MoveAngleTest, ABodySpinsAboutAPointTwoMetresBelowIt) {
  LoadScene(R"(
- name: Top
  components:
    Rigidbody: {angularVelocity: [0, 0, 1], angularDrag: 0}
    SphereCollider:
    MoveAngle:)");
  RunSeconds(1);
  const Vec3 centre = ObjectAt("Top").transform.ToWorld({0, -2, 0});
  // At 1 radian per second on a radius of 2, one second moves the body about 2 × sin(1) = 1.7
  // sideways while the centre stays put. Only x is compared, so falling does not matter.
  EXPECT_GT(std::abs(ObjectAt("Top").transform.Position().x), 1);
  EXPECT_NEAR(centre.x, 0, 0.01);
}

TEST_F(VehicleTest, ABoardTurnsMoreTightlyWhenItIsSlower) {
  StartRace(GameMode::SoloSprintRace);
  const auto turningRadiusAt = [this](float speed) {
    PlaceAt(Player(), 2, -3);
    for (int frame = 0; frame < 20; ++frame) {
      // Input and velocity are set again before each frame, because the race's own control would
      // otherwise change both.
      Player().h = 0.3f;
      BodyOf(Player()).velocity = Player().GetTransform().Forward() * speed;
      RunFrames();
    }
    // The radius is speed divided by turning rate: 34 at speed 24 means about 0.71 radians per
    // second, 21 at speed 17 about 0.81.
    return speed / BodyOf(Player()).angularVelocity.y;
  };
  EXPECT_NEAR(turningRadiusAt(24), 34, 4);
  EXPECT_NEAR(turningRadiusAt(17), 21, 4);
}

}  // namespace
