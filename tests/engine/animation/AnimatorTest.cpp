/*
 * Builds a two-bone model with short generated clips and an animation set, then plays states and
 * reads the result from the position of a bone. The fixture loads the doll and runs a frame, after
 * which each test changes state through Play or a trigger and advances time. Clip events reach a
 * counting component on the same object, which shows how often they were raised.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "support/GlbFile.h"
#include "support/SceneTest.h"

namespace animation {
namespace {

class CueCounter final : public Component {
 public:
  // Registering the operation by name lets the animation set call it as "CueCounter.Count".
  void Describe(Fields& field) override {
    field.Operation("Count", [this] { ++count; });
  }

  int count = 0;
};
REGISTER_TYPE(CueCounter);

class AnimatorTest : public SceneTest {
 protected:
  AnimatorTest() {
    GlbFile file;
    file.json["nodes"] = nlohmann::json::parse(
        R"([{"name": "Hips", "children": [1]}, {"name": "Head", "translation": [0, 1, 0]}])");
    // Each slide moves node 0, the hips, from the first three numbers to the last three. "rise"
    // climbs from 0 to 1 in a second, while the others hold still, so a height tells which clips
    // are mixed and how far along they are.
    file.AddSlide("stand", 0, {0, 0, 0, 0, 0, 0});
    file.AddSlide("rise", 0, {0, 0, 0, 0, 1, 0});
    file.AddSlide("high", 0, {0, 4, 0, 0, 4, 0});
    file.AddSlide("ahead", 0, {0, 0, 2, 0, 0, 2});
    assets.Write("models/doll.glb", file.Encode());
    assets.Write("data/moves.yaml", R"(
doll:
  AnimationSet:
    model: doll
    triggers: {start: Ride}
    smoothing: {speed: 0.5}
    states:
      - {name: Idle, clip: stand}
      - {name: High, clip: high, fade: 0.5}
      - {name: Bob, clip: rise, fade: 0, events: [{time: 0.5, call: CueCounter.Count}]}
      - name: Swing
        clip: rise
        next: Idle
        fade: 0
        speed: 2
        events: [{time: 0, call: CueCounter.Count}, {time: 1, call: CueCounter.Count}]
      - name: Ride
        fade: 0
        blend:
          x: Angle
          y: speed
          clips: [{clip: stand, at: [0, 0]}, {clip: high, at: [1, 0]}, {clip: ahead, at: [0, 1]}]
)");
    LoadScene(
        "- {name: Doll, model: doll, components: {Animator: {set: moves/doll}, CueCounter: }}");
    RunFrames();
  }

  static Animator& Doll() { return Get<Animator>("Doll"); }
  static Vec3 Hips() { return ObjectAt("Doll/Hips").transform.LocalPosition(); }
  static int Cues() { return Get<CueCounter>("Doll").count; }
};

TEST_F(AnimatorTest, AOneShotRaisesEachEventOnceAndReturns) {
  Doll().Play("Swing");
  RunSeconds(0.25);
  // At speed 2, a quarter of a second covers half of the clip. The event at time 0 has been raised
  // and the one at time 1 has not.
  EXPECT_NEAR(Hips().y, 0.5, 0.01);
  EXPECT_EQ(Cues(), 1);
  RunSeconds(2);
  EXPECT_EQ(Cues(), 2);
  EXPECT_EQ(Doll().StateName(), "Idle");
  EXPECT_THROW(Doll().Play("Dance"), std::exception);
}

TEST_F(AnimatorTest, ALoopRaisesItsEventInEveryPass) {
  Doll().Play("Bob");
  RunSeconds(3.25);
  // The event at 0.5 is passed at 0.5, 1.5 and 2.5 seconds. The fourth pass has only reached 0.25.
  EXPECT_EQ(Cues(), 3);
  EXPECT_NEAR(Hips().y, 0.25, 0.01);
}

TEST_F(AnimatorTest, AnInterruptedFadeGoesOnFromWhatWasShown) {
  Doll().Play("High");
  RunSeconds(0.25);
  // Halfway through the fade of 0.5 seconds, the hips are halfway between 0 and 4.
  EXPECT_NEAR(Hips().y, 2, 0.05);
  Doll().Play("Idle");
  RunFrames();
  // The new fade must start at the 2 on screen. Starting from the full "High" pose would jump to
  // 4.
  EXPECT_NEAR(Hips().y, 2, 0.1);
  RunSeconds(0.2);
  EXPECT_EQ(Hips().y, 0);
}

TEST_F(AnimatorTest, FloatsBlendClipsAndHoldAtTheEnds) {
  Doll().SetTrigger("start");
  // Angle 0.25 gives a quarter of height 4. Values beyond the outermost clips hold: 7 counts as 1
  // and -3 as 0.
  for (const auto& [angle, height] : {std::pair{0.25f, 1}, {7.f, 4}, {-3.f, 0}, {0.f, 0}}) {
    Doll().SetFloat("Angle", angle);
    RunFrames();
    EXPECT_NEAR(Hips().y, height, 1e-4) << angle;
  }
  Doll().SetFloat("speed", 1);
  RunSeconds(0.5);
  // With a smoothing time of 0.5, half a second covers 1 - 1/e, or 0.632, of the way to 1, and
  // "ahead" lies at 2.
  EXPECT_NEAR(Hips().z, 2 * 0.632, 0.02) << "smoothed";
}

TEST_F(AnimatorTest, OnlyUnscaledTimeRunsThroughAPause) {
  Clock::SetScale(0);
  Doll().Play("Bob");
  RunSeconds(0.25);
  EXPECT_EQ(Hips().y, 0);
  Doll().unscaledTime = true;
  RunSeconds(0.25);
  // The height is 0.25 and not 0.5, so the paused time before the switch is not caught up.
  EXPECT_NEAR(Hips().y, 0.25, 0.01);
}

TEST_F(AnimatorTest, BonesAreFreeWhileDisabledAndAllComeBack) {
  Transform& head = ObjectAt("Doll/Hips/Head").transform;
  Doll().SetEnabled(false);
  head.SetLocalPosition({5, 5, 5});
  head.Rotate({90, 0, 0});
  RunFrames();
  EXPECT_EQ(head.LocalPosition(), Vec3(5, 5, 5));

  Doll().SetEnabled(true);
  // No clip moves the head, so its rest pose has to be restored explicitly when the animator is
  // enabled again.
  EXPECT_EQ(head.LocalPosition(), kUp);
  EXPECT_EQ(head.LocalRotation(), kNoRotation);
}

}  // namespace
}  // namespace animation
