/*
 * Runs the game under a Driver that takes commands from standard input and answers on standard
 * output. The main function sets the defaults, ties the command-line options to them by reference
 * and hands Launch a function that boots the loop and then serves commands. The Driver copies its
 * options when it is built, so it is made inside that function and not before the command line has
 * been read.
 */
#include <iostream>

#include "Driver.h"
#include "app/Launch.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace {

void AddDeviceOptions(CommandLine& commandLine, Engine::Options& options) {
  commandLine.TextOption("--device-id", "TEXT", "The device's identifier", options.deviceId);
  commandLine.TextOption("--app-version", "TEXT", "The game's version", options.appVersion);
  commandLine.Option("--network", "on|off", "Whether the device is online (on)",
                     [&](const std::string& text) {
                       // Any word but "on" stores false; the result tells whether the word was one
                       // of the two accepted.
                       options.isOnline = text == "on";
                       return text == "on" || text == "off";
                     });
  commandLine.Option("--safe-area", "X,Y,W,H", "The screen's safe area in pixels",
                     [&](const std::string& text) {
                       const std::vector<int> parsed = ParseNumberList(text, ',', 4);
                       const std::vector<float> n(parsed.begin(), parsed.end());
                       // The four elements are read only when the list has some; an empty list is
                       // reported as a failure.
                       if (!n.empty()) options.safeArea = Area{n[0], n[1], n[2], n[3]};
                       return !n.empty();
                     });
}

bool SeedRandom(const std::string& text) {
  const auto seed = ParseNumber<std::uint64_t>(text);
  // Text that is not a number leaves the generator as it was.
  if (seed) Random::Seed(*seed);
  return seed.has_value();
}

}  // namespace

int main(int argc, char** argv) {
  constexpr int kMostFramesPerSecond = 1000;
  Launch launch("Plays Switchback without a window, by commands from standard input");
  Driver::Options options;
  // Set before the command line is read, so that --network off can still override it.
  launch.options.isOnline = true;
  AddDeviceOptions(launch.commandLine, launch.options);
  launch.commandLine.Option("--seed", "N", "The seed of the random numbers", SeedRandom);
  launch.commandLine.NumberOption("--fps", "Frames a second (60)", 1, kMostFramesPerSecond,
                                  options.framesPerSecond);
  launch.commandLine.Flag("--render", "Draw every frame", options.drawEveryFrame);

  return launch.Run(argc, argv, [&](FrameLoop& loop) {
    Clock::SetNow(Clock::Now());
    loop.Boot();
    Driver(loop, options).Serve(std::cin, std::cout);
  });
}
