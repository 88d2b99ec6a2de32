/*
 * Feeds raw key, finger and window events and checks what a frame or a physics step sees of them.
 * Feeding only queues a change; BeginFrame makes it visible, so the order of feeds and frames is
 * what each test is about.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Feed.h"

namespace input {
namespace {

// The scope must be alive during the query, because it makes KeyPressed answer for the physics
// step instead of the frame.
bool StepSeesPress(std::string_view key) {
  const PhysicsStepScope step;
  return KeyPressed(key);
}

TEST(Input, APressIsSeenByOneFrameAndOnePhysicsStep) {
  FeedKey("space", true);
  BeginFrame();
  EXPECT_TRUE(KeyPressed("Space"));

  FeedKey("Space", true);  // The keyboard repeats a held key.
  BeginFrame();
  // No step ran in the first frame, so the press waited for this one. The second step no longer
  // sees it, and the repeated key does not count as a new press.
  EXPECT_TRUE(StepSeesPress("Space"));
  EXPECT_FALSE(StepSeesPress("Space"));
  EXPECT_FALSE(KeyPressed("Space"));
  EXPECT_TRUE(KeyHeld("Space"));
  EXPECT_EQ(Axis("Jump"), 0);

  EXPECT_THROW(FeedKey("No such key", true), std::invalid_argument);
}

TEST(Input, ATapShorterThanAFrameStillBeginsAndEnds) {
  FeedDown({10, 10});
  FeedMove({40, 10});
  FeedUp();
  BeginFrame();
  EXPECT_EQ(Touches().at(0).phase, Phase::Began);
  // The touch begins where the finger went down, even though it had moved and lifted before the
  // frame started.
  EXPECT_EQ(Touches().at(0).position, Vec2(10, 10));
  BeginFrame();
  EXPECT_EQ(Touches().at(0).phase, Phase::Ended);
  // The move of 30 pixels appears as 3 on the axis, a tenth per pixel, in the frame in which the
  // touch ends.
  EXPECT_FLOAT_EQ(Axis("Mouse X"), 3);
  BeginFrame();
  EXPECT_TRUE(Touches().empty());
}

TEST(Input, ThePointerFollowsTheOldestFinger) {
  FeedDown({10, 10}, 1);
  FeedDown({500, 10}, 2);
  BeginFrame();
  FeedMove({600, 10}, 2);
  BeginFrame();
  EXPECT_EQ(Touches().at(0).phase, Phase::Stationary);
  EXPECT_EQ(Touches().at(1).phase, Phase::Moved);
  // The second finger moved, but pointer and mouse axis stay with the first until it lifts.
  EXPECT_EQ(PointerPosition(), Vec2(10, 10));
  EXPECT_EQ(Axis("Mouse X"), 0);
}

TEST(Input, WindowEventsAreTurnedRightSideUpAndOnlyTheLeftButtonIsAFinger) {
  for (const int button : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT}) {
    SDL_Event event{.type = SDL_MOUSEBUTTONDOWN};
    event.button.button = button;
    event.button.state = SDL_PRESSED;
    event.button.x = 100;
    event.button.y = 19;
    Feed(event, {1280, 720});
    BeginFrame();
  }
  ASSERT_EQ(Touches().size(), 1u);
  // Window rows count down from the top and touches count up from the bottom: 720 - 1 - 19 is 700.
  EXPECT_EQ(Touches()[0].position, Vec2(100, 700));
  EXPECT_EQ(SideButtons().at(0).button, Button::Right);
}

}  // namespace
}  // namespace input
