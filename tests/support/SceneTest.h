#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "support/TempFolder.h"

/// Runs the real engine inside the test's process, without booting the game: at 60 frames a second,
/// with seed 1, an empty settings store, and the shipped assets behind those that the test writes.
/// A logged exception that the test has not taken with TakeLog fails it.
class SceneTest : public testing::Test {
 protected:
  SceneTest();
  ~SceneTest() override;

  /// Makes the scene `name` from a list of objects and activates it: OnCreate and OnEnable have
  /// run, OnStart has not. Throws what a broken file would log.
  void LoadScene(const std::string& yaml, const std::string& name = "Test");

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);

  static SceneObject& ObjectAt(const std::string& path);

  template <class T>
  static T& Get(const std::string& path) {
    return ObjectAt(path).GetComponent<T>();
  }

  /// The texts logged at that level since they were last taken.
  std::vector<std::string> TakeLog(Log::Level level);

  TempFolder assets;
  TempFolder data;
  std::unique_ptr<Engine> engine;
  int framesPerSecond = 60;

 private:
  std::vector<Log::Entry> logged;
  Subscription logging;
};
