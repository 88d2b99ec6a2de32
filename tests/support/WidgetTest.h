#pragma once

#include "engine/input/Feed.h"
#include "engine/ui/Element.h"
#include "support/SceneTest.h"

/// A SceneTest that uses widgets as a player does: with a finger, through the real hit test.
class WidgetTest : public SceneTest {
 protected:
  /// Loads a list of objects below a canvas of one pixel per unit, and runs the first frame.
  void LoadWidgets(const std::string& yaml);

  static void ResizeScreen(int width, int height);

  /// In pixels.
  static Area AreaOf(const std::string& path) { return ui::PlacementOf(ObjectAt(path)).Bounds(); }

  void Tap(const std::string& path);

  /// Drags from the widget's centre, and rests before the finger lifts.
  void Swipe(const std::string& path, Vec2 distance);

  render::Picture Shot();
};
