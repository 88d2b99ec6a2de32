#pragma once

#include <vector>

#include "engine/audio/Output.h"
#include "support/SceneTest.h"

/// A SceneTest whose sound can be measured.
class MixTest : public SceneTest {
 protected:
  /// Writes `seconds` of a steady tone as the clip of that name.
  void WriteTone(const std::string& name, float seconds);

  /// Runs frames and returns their mix.
  std::vector<Vec2> Record(double seconds);

  /// The left and right level over that time, where a flat tone at full volume gives about 1.
  Vec2 Levels(double seconds = 0.1);
  float Level(double seconds = 0.1) { return Levels(seconds).x; }

  audio::Output& output = engine->loop.Add<audio::Output>(audio::Output::Target::Loopback);
};
