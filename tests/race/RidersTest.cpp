/*
 * Plays races in which riders fall, revive and strike each other, and checks who goes down, when
 * he is back and what gets counted. Falls are caused either directly through ToDie or by placing
 * racers, walls and leans so that the game's own rules act. Many outcomes hang on two switches of
 * FirstGameController, _noDead and CanAttack, which some tests set by hand instead of waiting for
 * the race to do it. Kills by the player go into the stored AttackAchiev number, so tests that
 * check it store a starting value first or expect the key to be absent.
 */
#include <gmock/gmock.h>

#include <climits>

#include "config/prefs/PlayerPrefsHelper.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "race/flow/FirstGameController.h"
#include "race/flow/Tags.h"
#include "race/respawn/EnemySpawn.h"
#include "race/respawn/LongboardSpawn.h"
#include "race/respawn/PlayerKillListener.h"
#include "race/respawn/RespawnCountController.h"
#include "race/riders/EnableDisableRig.h"
#include "support/RaceTest.h"

namespace {

class RidersTest : public RaceTest {
 protected:
  static LongboardSpawn& Spawn() { return *LongboardSpawn::Instance; }
  static int Falls() { return Scenes::FindAll<RespawnCountController>().at(0)->RespawnCount(); }
  // The rider is the object that carries the animator. It is looked up apart from the racer
  // because a thrown rider leaves the racer's own position behind.
  static SceneObject& RiderOf(const RacerControl& racer) { return racer._anim->Object(); }

  /// Starts a bot race in which everybody stands still, far apart, until put somewhere else.
  void StartStandingRace() {
    StartRace(GameMode::SprintRace);
    Stand(Player(), 0, 0);
    // Bots 1, 2 and 3 go to waypoints 3, 4 and 5 while the player waits at 0. Later tests count on
    // these places: waypoint 3 means beside bot 1, waypoint 4 beside bot 2.
    for (int bot : {1, 2, 3}) Stand(Bot(bot), 2 + bot, 0);
    RunSeconds(1);
  }

  /// Puts the first bot beside the standing player, who swings at it twice.
  void FellTheFirstBotBeside() {
    Stand(Bot(1), 0, 1.4f);
    // A few frames pass so that the new neighbour can be noticed before the first swing.
    RunFrames(3);
    for (int swing = 0; swing < 2; ++swing) {
      TapKey("Space");
      RunSeconds(0.7);
    }
  }
};

TEST_F(RidersTest, AFallThrowsTheRiderAndHeRevivesAtTheLastWaypointPassed) {
  StartRace(GameMode::SoloSprintRace);
  RunUntil([] { return Spawn()._wayItr == 4; }, 5);
  // Riding on past the waypoint makes the crash position differ from the revival position, so the
  // two cannot be confused below.
  RunSeconds(0.2);
  const Vec3 crash = PositionOf(Player());
  // The hips and the camera are held by reference and show their movement after the fall, while
  // crash and viewpoint are copies that keep the values from before it.
  const Transform& hips = RiderOf(Player()).GetComponent<EnableDisableRig>().Hips().GetTransform();
  const Transform& camera = ObjectAt("//CameraRig/Pivot/Camera").transform;
  const Vec3 viewpoint = camera.Position();
  Player().ToDie();

  // The fall is watched until just before the revival, which has to come between 1.9 and 2.1 s
  // after it. Until then the racer stays exactly where it crashed and only the rider's body flies
  // on.
  RunSeconds(1.9);
  EXPECT_EQ(PositionOf(Player()), crash);
  EXPECT_GT(hips.Position().z, crash.z + 3);
  EXPECT_NEAR(hips.Position().y, crash.y - 0.4, 0.5) << "he lies on the road";
  EXPECT_NEAR(glm::distance(camera.Position(), viewpoint), 1.8, 0.05);

  RunUntil([] { return !Player()._die; }, 0.2);
  // With _wayItr at 4 when he fell, the last waypoint passed has index 3. He comes back one unit
  // to the right of it.
  const Vec3 waypoint = Spawn()._wayPoint[3]->transform.Position();
  EXPECT_LT(glm::distance(PositionOf(Player()), waypoint + kRight), 0.15);
  EXPECT_LT(glm::distance(hips.Position(), PositionOf(Player())), 1.2);
  RunSeconds(2);
  EXPECT_GT(BoardOf(Player()).CurrentSpeed(), 15);
  EXPECT_EQ(Falls(), 1);
}

TEST_F(RidersTest, ARevivalByTheButtonDropsTheScheduledOneAndTheButtonReloads) {
  StartRace(GameMode::SoloSprintRace);
  const auto& button = Get<ui::Button>("//RespawnButton");
  EXPECT_FALSE(button.Interactable());
  RunSeconds(0.6);
  EXPECT_TRUE(button.Interactable());

  Spawn().RespawnButton();
  EXPECT_FALSE(button.Interactable());
  Player().ToDie();
  // Called directly, so it works although the button itself is still reloading from the first use.
  Spawn().RespawnButton();
  EXPECT_FALSE(Player()._die);
  RunSeconds(1);
  // A fall's own revival comes about 2 s after it. Were it still pending, it would set the player
  // back to a waypoint during these frames, and z would drop instead of growing on each one.
  for (int frame = 0; frame < 90; ++frame) {
    const float before = PositionOf(Player()).z;
    RunFrames();
    ASSERT_GT(PositionOf(Player()).z, before);
  }
}

TEST_F(RidersTest, ABoardThatLeansByThirtyDegreesFellsItsRiderOnce) {
  LoadRace(GameMode::SprintRace);
  Spawn().Respawn();
  // The limit itself already fells: 29.9 degrees is survived, 30 is not. The player leans sideways
  // and the bot forwards or back, so both axes are covered.
  for (const float lean : {29.9f, 30.f}) {
    Player().GetTransform().SetRotation(FromEuler({0, 0, lean}));
    Bot(1).GetTransform().SetRotation(FromEuler({lean, 0, 0}));
    RunSeconds(0.2);
    EXPECT_EQ(Player()._die, lean == 30);
    EXPECT_EQ(Bot(1)._die, lean == 30);
  }
  // The lean lasts 0.2 s and yet counts a single fall; the bot's fall does not show in this
  // counter either.
  EXPECT_EQ(Falls(), 1);
}

TEST_F(RidersTest, AnObstacleFellsAtAnyTime) {
  StartRace(GameMode::SoloSprintRace);
  const Transform& obstacle = ObjectAt("//Obstacles/0").transform;
  // The player starts 2.5 units behind the obstacle and faces it, so he hits it while _noDead is
  // still true, as the last check confirms.
  Player().GetTransform().SetPosition(obstacle.Position() - obstacle.Forward() * 2.5f);
  Player().GetTransform().SetRotation(obstacle.Rotation());
  RunUntil([] { return Player()._die; }, 2);
  EXPECT_TRUE(FirstGameController::Instance->_noDead);
}

TEST_F(RidersTest, ACheckpointWallFellsOnlyOnceTheOpeningSecondsAreOver) {
  for (const bool isOpening : {true, false}) {
    // At 14 units the wall is wider than the road between its rails, so the player cannot ride
    // round it.
    StartRace(GameMode::SoloSprintRace, R"({//Waypoints/1: {children: [
      {name: Wall, tag: Checkpoint, components: {BoxCollider: {size: [14, 4, 1]}}}]}})");
    FirstGameController::Instance->_noDead = isOpening;
    RunSeconds(3);
    EXPECT_EQ(Falls(), isOpening ? 0 : 1);
  }
}

TEST_F(RidersTest, RacersWhoTouchFallOnlyOnceTheOpeningSecondsAreOver) {
  StartStandingRace();
  Stand(Bot(1), 0, 0.45f);
  RunSeconds(0.3);
  EXPECT_FALSE(Player()._die || Bot(1)._die);

  FirstGameController::Instance->_noDead = false;
  // The bot is put back at 0.45 units before each frame, since the contact may push the two apart.
  // The loop ends once the player is down, and by then the bot must be down as well.
  for (int frame = 0; frame < 40 && !Player()._die; ++frame) {
    Bot(1).GetTransform().SetPosition(PositionOf(Player()) + kRight * 0.45f);
    RunFrames();
  }
  EXPECT_TRUE(Player()._die && Bot(1)._die);
}

TEST_F(RidersTest, EveryBotThatThePlayerFellsCountsOnce) {
  PlayerPrefsHelper::SetInt("AttackAchiev", 7);
  StartStandingRace();
  int kills = 0;
  Get<PlayerKillListener>("//Director").onPlayerKill.Subscribe([&] { ++kills; }).Keep();

  FellTheFirstBotBeside();
  EXPECT_TRUE(Bot(1)._die);
  // The player swung twice at the same bot, but only one kill may be reported.
  EXPECT_EQ(kills, 1);

  Stand(Player(), 4, 1.4f);
  RunFrames(3);
  TapKey("Space");
  RunSeconds(0.7);
  EXPECT_TRUE(Bot(2)._die);
  EXPECT_FALSE(Player()._die);
  EXPECT_EQ(kills, 2);
  // The stored 7 plus one kill each for bots 1 and 2 gives 9.
  EXPECT_EQ(PlayerPrefsHelper::GetInt("AttackAchiev"), 9);
}

TEST_F(RidersTest, TheCountOfFelledBotsStopsAtTheLargestInt) {
  PlayerPrefsHelper::SetInt("AttackAchiev", INT_MAX);
  StartStandingRace();
  FellTheFirstBotBeside();
  ASSERT_TRUE(Bot(1)._die);
  // Adding one to INT_MAX would overflow, which is undefined for a signed int, so the kill has to
  // leave the stored value as it is.
  EXPECT_EQ(PlayerPrefsHelper::GetInt("AttackAchiev"), INT_MAX);
}

TEST_F(RidersTest, ABotStrikesAtWhoeverComesBesideItAfterTheWeaponsDelay) {
  StartStandingRace();
  Stand(Player(), 3, 1.3f);
  RunSeconds(0.7);
  EXPECT_FALSE(Player()._die);

  // The player leaves bot 1's reach before attacks are allowed, so that he comes beside it anew.
  // The same 0.7 s that he survived before now fells him.
  Stand(Player(), 0, 0);
  RunFrames(3);
  FirstGameController::Instance->CanAttack = true;
  Stand(Player(), 3, -1.3f);
  // Bot 3 joins bot 2 at waypoint 4. Either may strike first, so the check accepts a fall of one
  // or the other.
  Stand(Bot(3), 4, 1.3f);
  RunSeconds(0.7);
  EXPECT_TRUE(Player()._die);
  EXPECT_TRUE(Bot(2)._die || Bot(3)._die);
  // Falls caused by bots must not enter the player's count, not even as a stored zero.
  EXPECT_FALSE(PlayerPrefsHelper::HasKey("AttackAchiev"));
}

TEST_F(RidersTest, ABotThatFallsInMidSwingPutsItsWeaponAwayAndRidesOnFromItsWaypoint) {
  StartRace(GameMode::SprintRace);
  const auto& spawn = Bot(3).GetComponent<EnemySpawn>();
  RunUntil([&] { return spawn._wayItr == 3; }, 5);
  Bot(3).Swing(true);
  RunUntil([] { return !Scenes::FindActiveWithTag(WEAPON_TAG).empty(); }, 0.3);
  Bot(3).ToDie();
  // No frame runs between the fall and this check, so ToDie itself has to put the weapon away. The
  // search covers the whole scene, so no other racer may have a weapon out either.
  EXPECT_TRUE(Scenes::FindActiveWithTag(WEAPON_TAG).empty());

  RunUntil([] { return !Bot(3)._die; }, 2.1);
  // Measured in the waypoint's own axes, because bots revive 3.2 units to its right whichever way
  // the road turns there.
  const Vec3 fromWaypoint =
      spawn._wayPoint[spawn._wayItr]->transform.ToOwnSpace(PositionOf(Bot(3)));
  EXPECT_LT(glm::distance(fromWaypoint, Vec3(3.2, 0, 0)), 0.1);
  RunSeconds(2);
  EXPECT_GT(BoardOf(Bot(3)).CurrentSpeed(), 15);
}

TEST_F(RidersTest, ABotThatSlowsForItsTargetsDistanceFallsBehindOneThatNeverBrakes) {
  // Both bots share the same low caution factor and differ only in the brake condition, so the gap
  // in speed comes from that condition alone.
  StartRace(GameMode::SprintRace, R"({
    Bot1: {components: {CarAIControl: {m_BrakeCondition: TargetDistance, m_CautiousSpeedFactor: 0.05}}},
    Bot2: {components: {CarAIControl: {m_BrakeCondition: NeverBrake, m_CautiousSpeedFactor: 0.05}}}})");
  RunSeconds(3);
  EXPECT_LT(BoardOf(Bot(1)).CurrentSpeed(), 12);
  EXPECT_GT(BoardOf(Bot(2)).CurrentSpeed(), 20);
}

TEST_F(RidersTest, ABotThatIsNotDrivingStaysBehind) {
  StartRace(GameMode::SprintRace, "{Bot1: {components: {CarAIControl: {m_Driving: false}}}}");
  RunSeconds(2);
  EXPECT_LT(BoardOf(Bot(1)).CurrentSpeed(), 3);
  // The target is the bot's own existing one, so it is the call to SetTarget that sets it driving
  // and not a new goal.
  Bot(1).SetTarget(ObjectAt("Race/Bot1/Target"));
  RunSeconds(2);
  EXPECT_GT(BoardOf(Bot(1)).CurrentSpeed(), 15);
}

}  // namespace
