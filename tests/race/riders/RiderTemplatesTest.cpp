/*
 * Loads the rider and board templates through the real scene loader and checks them on the
 * animated skeleton. The template sweep needs only an exception log that stays empty, while the
 * other two tests start from LoadRacer, drive the Animator by state name and parameters, let time
 * run, and then read world positions of bones by their scene path. Renaming a bone, a state or a
 * parameter therefore breaks these tests as surely as a bad pose does.
 */
#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "support/SceneTest.h"

namespace {

class RiderTemplatesTest : public SceneTest {
 protected:
  animation::Animator& LoadRacer() {
    LoadScene("[{name: Rider, template: riders/racer}]");
    RunFrames();
    return Get<animation::Animator>("/Rider");
  }

  static Vec3 PositionOf(const std::string& path) { return ObjectAt(path).transform.Position(); }
};

TEST_F(RiderTemplatesTest, EveryRiderAndBoardLoadsForThePlayerAndForBots) {
  std::string scene;
  for (const char* role : {"player", "bot"}) {
    for (const char* rider : {"kai", "mia", "rex", "zoe"}) {
      // Doubled braces come out of fmt as single ones, so player and kai give "- {name: playerkai,
      // template: riders/player, with: {character: kai}}".
      scene += fmt::format("- {{name: {0}{1}, template: riders/{0}, with: {{character: {1}}}}}\n",
                           role, rider);
    }
    for (const char* board : {"cruiser", "pintail", "dropdeck", "bullet", "phantom"}) {
      scene += fmt::format("- {{name: {0}{1}, template: boards/{0}/{1}}}\n", role, board);
    }
  }
  LoadScene(scene);
  RunFrames(2);
  EXPECT_THAT(TakeLog(Log::Level::Exception), testing::IsEmpty());
}

TEST_F(RiderTemplatesTest, FeetStayOnTheDeckBetweenTheBlendedClips) {
  constexpr float kAnkleHeight = 0.21f;
  animation::Animator& animator = LoadRacer();
  animator.Play("Ride");
  for (const float speed : {0.f, 0.5f, 1.f}) {
    for (const float angle : {-1.5f, -0.15f, 0.f, 0.15f, 1.5f}) {
      animator.SetFloat("speed", speed);
      animator.SetFloat("Angle", angle);
      // The pose is read only after half a second at the new parameters, so a transition from the
      // previous pair is not what gets measured.
      RunSeconds(0.5);
      for (const char* foot :
           {"/Rider/Hips/ThighL/ShinL/FootL", "/Rider/Hips/ThighR/ShinR/FootR"}) {
        SCOPED_TRACE(fmt::format("{} at angle {}, speed {}", foot, angle, speed));
        EXPECT_NEAR(PositionOf(foot).y, kAnkleHeight, 0.025f);
        EXPECT_NEAR(PositionOf(foot).x, 0, 0.08f);
      }
    }
  }
}

TEST_F(RiderTemplatesTest, EverySwingReachesARiderOnItsSide) {
  animation::Animator& animator = LoadRacer();
  for (const std::string attack : {"L1", "L2", "R1", "R2"}) {
    const char side = attack[0];
    const std::string tip =
        fmt::format("/Rider/Hips/Spine/Chest/UpperArm{0}/Forearm{0}/Hand{0}/Grip{0}/Bat/Tip", side);
    animator.Play("Attack" + attack);
    RunSeconds(0.28);
    // Mirrors the left side: a tip at x = -1.6 in an L attack becomes 1.6 and passes, while a
    // swing to the wrong side turns negative.
    EXPECT_GT(PositionOf(tip).x * (side == 'R' ? 1 : -1), 1.5f) << attack;
    RunSeconds(0.4);
    EXPECT_EQ(animator.StateName(), "Ride");
  }
}

}  // namespace
