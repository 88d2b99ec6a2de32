/*
 * Puts widgets on a canvas and works them with finger events fed at their centres, running frames
 * so that the engine handles each gesture. Paths are looked up at the moment of the gesture, so
 * the widgets must be loaded by then.
 */
#include "support/WidgetTest.h"

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"

void WidgetTest::LoadWidgets(const std::string& yaml) {
  // Indents each line by four spaces, so that callers write their list as if at top level.
  LoadScene("- name: Canvas\n  components: {Canvas: {}}\n  children:\n    " +
            ReplaceAll(yaml, "\n", "\n    "));
  RunFrames();
}

void WidgetTest::ResizeScreen(int width, int height) {
  Window::Configure({.size = {width, height}});
  ASSERT_EQ(Device::ScreenSize(), Vec2(width, height));
}

void WidgetTest::Tap(const std::string& path) {
  input::FeedDown(AreaOf(path).Centre(), 0);
  input::FeedUp(0);
  RunFrames(2);
}

void WidgetTest::Swipe(const std::string& path, Vec2 distance) {
  const Vec2 start = AreaOf(path).Centre();
  input::FeedDown(start, 0);
  // A distance of 100 is fed as 0, 50 and 100, one frame each, and not as a single jump.
  for (const float share : {0.f, 0.5f, 1.f}) {
    input::FeedMove(start + distance * share, 0);
    RunFrames();
  }
  RunSeconds(0.5);
  input::FeedUp(0);
  RunFrames();
}

render::Picture WidgetTest::Shot() {
  engine->loop.Draw();
  return Window::Capture();
}
