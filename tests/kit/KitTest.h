#pragma once

#include <fmt/core.h>

#include <thread>

#include "engine/platform/Http.h"
#include "support/SceneTest.h"

/// Starts the service kit inside the test's process.
class KitTest : public SceneTest {
 protected:
  /// `rootFields` are settings of the kit's root; `others` are further objects of the scene.
  void CreateKit(const std::string& rootFields = "{}", const std::string& others = "") {
    LoadScene(fmt::format("- {{name: Kit, components: {{MavoResourcesManager: {}}}}}\n{}",
                          rootFields, others));
  }

  void FinishRequests() {
    for (RunFrames(); Http::InFlight(); RunFrames()) std::this_thread::yield();
  }

  /// The info lines since they were last taken, as one text.
  std::string TakeInfo() {
    std::string text;
    for (const std::string& line : TakeLog(Log::Level::Info)) text += line + "\n";
    return text;
  }
};
