#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameLoop.h"

/// Sets up the platform and all systems for one run, and quits when it is destroyed.
class Engine {
 public:
  struct Options {
    /// A folder hides the files of those after it.
    std::vector<std::string> assetFolders;
    std::string dataFolder;
    Window::Options window;
    /// The class path of the Java plug-ins; without one, stand-ins answer.
    std::string plugins;
    std::string appVersion;

    // In place of the machine's own facts.
    std::string deviceId;
    std::optional<bool> isOnline;
    std::optional<Area> safeArea;
  };

  explicit Engine(const Options& options);

  FrameLoop loop;
};
