#pragma once

#include <functional>

#include "engine/CommandLine.h"
#include "engine/Engine.h"

/// What the game and the driver have in common: the game's options and the way a run ends.
class Launch {
 public:
  explicit Launch(const std::string& description);

  /// Parses the options, sets up the engine and has `play` boot and run it. Answers the exit code.
  int Run(int argc, char** argv, const std::function<void(FrameLoop&)>& play);

  Engine::Options options;
  CommandLine commandLine;

 private:
  /// Says that another copy is using the data folder, and answers the exit code.
  int RefuseToShare() const;
};
