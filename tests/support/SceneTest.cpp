/*
 * Builds an engine on two temporary folders, records what is logged, and steps the loop by a fixed
 * frame time. Scenes are written as files into the asset folder and loaded from there. The log
 * record serves both as the source of load errors and as the final check of the test.
 */
#include "support/SceneTest.h"

#include <cmath>

#include "app/BuildInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

SceneTest::SceneTest() {
  // Subscribed before the engine is built, so that entries from its start are recorded too.
  logging = Log::onEntry.Subscribe([this](const Log::Entry& entry) { logged.push_back(entry); });
  Random::Seed(1);
  Clock::SetNow(Clock::Now());
  engine = std::make_unique<Engine>(
      Engine::Options{.assetFolders = {assets.Path(), BuildInfo::kSourceAssets},
                      .dataFolder = data.Path(),
                      .appVersion = BuildInfo::kVersion,
                      .deviceId = "test-device",
                      .isOnline = true});
}

SceneTest::~SceneTest() {
  // The engine goes first, while the subscription and the folders still exist, so that an
  // exception logged during shutdown also fails the test.
  engine.reset();
  EXPECT_THAT(TakeLog(Log::Level::Exception), testing::IsEmpty());
}

void SceneTest::LoadScene(const std::string& yaml, const std::string& name) {
  assets.Write("scenes/" + name + ".yaml", yaml);
  const std::shared_ptr<SceneLoad> load = Scenes::Load(name);
  Scenes::AdvanceLoad();
  // One advance has to finish the load; if it does not, the latest log entry becomes the error's
  // text.
  if (!load->isDone) throw DataError(logged.back().text);
}

void SceneTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine->loop.RunFrame(1.0 / framesPerSecond, false);
}

void SceneTest::RunSeconds(double seconds) {
  // Rounds, since a product just under a whole number would lose a frame if cut off.
  RunFrames(static_cast<int>(std::lround(seconds * framesPerSecond)));
}

SceneObject& SceneTest::ObjectAt(const std::string& path) {
  SceneObject* object = Scenes::FindByPath(path);
  if (!object) throw std::logic_error("No object at " + path);
  return *object;
}

std::vector<std::string> SceneTest::TakeLog(Log::Level level) {
  std::vector<std::string> texts;
  for (const Log::Entry& entry : logged) {
    if (entry.level == level) texts.push_back(entry.text);
  }
  std::erase_if(logged, [&](const Log::Entry& entry) { return entry.level == level; });
  return texts;
}
