/*
 * Checks tweens started from code and animations described in YAML, by letting time run and
 * reading the alpha and scale they leave behind. The clock's scale tells the two apart: TweenAlpha
 * slows down with it, while a TweenAnimation goes on even at zero.
 */
#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/TweenAnimation.h"
#include "support/WidgetTest.h"

namespace ui {
namespace {

using TweenTest = WidgetTest;

TEST_F(TweenTest, TweensChainOnGameTimeAndEndWithTheirOwner) {
  LoadWidgets("[{name: Sign, components: {Image: }}, {name: Owner, components: {Image: }}]");
  Image& sign = Get<Image>("//Sign");
  Image& owner = Get<Image>("//Owner");
  const auto fadeBack = [&] {
    TweenAlpha(owner, sign.Object(), 1, {1, Ease::Linear, false, [] { ADD_FAILURE(); }});
  };
  TweenAlpha(owner, sign.Object(), 0, {.seconds = 0.5f, .onComplete = fadeBack});
  Clock::SetScale(0.5f);
  // Two seconds at half speed are one of game time: 0.5 for the fade out and 0.5 of the one-second
  // fade back, which leaves alpha at 0.5.
  RunSeconds(2);
  EXPECT_NEAR(sign.Alpha(), 0.5f, 0.02f);

  // Sign lives on, but the tween ends with its owner: alpha stays put and the completion callback,
  // which would fail the test, is not run.
  owner.Destroy();
  RunSeconds(2);
  EXPECT_NEAR(sign.Alpha(), 0.5f, 0.02f);
}

TEST_F(TweenTest, AnAnimationRunsItsStepsInAPauseAndCanBeCutShortAndReplayed) {
  LoadWidgets(R"(
- name: Toast
  components:
    Image: {color: "#FFFFFF00"}
    TweenAnimation:
      playOnEnable: false
      steps:
        - {property: Alpha, to: 0.25, at: 2, duration: 1}
        - {property: Alpha, to: 1, duration: 1, ease: Linear}
        - {property: Scale, from: 0.5, to: [2, 3], at: 1, duration: 1}
)");
  auto& animation = Get<TweenAnimation>("//Toast");
  const Image& toast = Get<Image>("//Toast");
  int completions = 0;
  animation.onComplete.Subscribe([&] { ++completions; }).Keep();
  Clock::SetScale(0);

  animation.Play();
  RunSeconds(0.5);
  EXPECT_NEAR(toast.Alpha(), 0.5f, 0.01f);
  // The scale step starts at 1 second, yet its "from" value already holds.
  EXPECT_EQ(toast.GetTransform().LocalScale(), Vec3(0.5f, 0.5f, 1));
  animation.Complete();
  // A second call must not count as another completion. The alpha step at 2 seconds wins although
  // it is listed first.
  animation.Complete();
  EXPECT_EQ(toast.Alpha(), 0.25f);
  EXPECT_EQ(toast.GetTransform().LocalScale(), Vec3(2, 3, 1));

  animation.Restart();
  EXPECT_EQ(toast.Alpha(), 0);
  RunSeconds(4);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, APingPongLoopComesBack) {
  LoadWidgets(R"(
- name: Pulse
  components:
    Image:
    TweenAnimation: {loop: PingPong, steps: [{from: 0, to: 1, duration: 1, ease: Linear}]}
)");
  // Up, down and up take 3 seconds; 0.75 of the way down again leaves 0.25.
  RunSeconds(3.75);
  EXPECT_NEAR(Get<Image>("//Pulse").Alpha(), 0.25f, 0.03f);
}

}  // namespace
}  // namespace ui
