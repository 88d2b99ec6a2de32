/*
 * Prepares a run from the default folders, the command line and the caller's own changes, then
 * holds the data folder while the engine plays. The constructor fills `options` and ties the
 * command-line options to its fields, so a caller may still change a field before Run parses the
 * arguments. Run then takes the folder lock, builds the engine and hands its loop to `play`.
 */
#include "app/Launch.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/platform/FolderLock.h"
#include "engine/scene/Application.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
constexpr int kMostSamples = 16;

/// Beside an installed game, or else in the source tree that it was built from.
std::string DefaultAssetsFolder() {
  // The error_code overloads report a failure without throwing. If the link can't be read,
  // `program` stays empty and the directory test below still decides.
  std::error_code unreadable;
  const fs::path program = fs::read_symlink("/proc/self/exe", unreadable);
  const fs::path installed = program.parent_path() / BuildInfo::kAssetsFromProgram;
  return fs::is_directory(installed, unreadable) ? installed.string() : BuildInfo::kSourceAssets;
}

std::string DefaultDataFolder() {
  // A relative XDG_DATA_HOME is ignored. With neither variable set the folder is
  // ./.local/share/switchback, below the working directory.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "switchback";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/switchback";
}

// Both sides must lie within 64 to 8192, ends included: 800x600 is stored, while 800x20 is refused
// and leaves `size` as it was.
bool ReadSize(const std::string& text, glm::ivec2& size) {
  const std::vector<int> sides = ParseNumberList(text, 'x', 2);
  const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
  if (sides.empty() || !std::ranges::all_of(sides, fits)) return false;
  size = {sides[0], sides[1]};
  return true;
}

}  // namespace

Launch::Launch(const std::string& description)
    : options{.assetFolders = {DefaultAssetsFolder()},
              .dataFolder = DefaultDataFolder(),
              .appVersion = BuildInfo::kVersion},
      commandLine(description, std::string("Switchback ") + BuildInfo::kVersion) {
  commandLine.TextOption("--assets", "DIR", "The assets folder", options.assetFolders.front());
  commandLine.TextOption("--data-dir", "DIR",
                         "Where progress is saved (" + options.dataFolder + ")",
                         options.dataFolder);
  // The callback keeps `this`, so a Launch must stay at one address from here until Run has
  // parsed.
  commandLine.Option(
      "--size", "WxH", "The window's size in pixels (1280x720)",
      [this](const std::string& text) { return ReadSize(text, options.window.size); });
  commandLine.NumberOption(
      "--msaa", "Samples per pixel; 0 is fastest (none on a software rasterizer, else 4)", 0,
      kMostSamples, options.window.msaa);
  commandLine.TextOption("--plugins", "CLASSPATH", "Load Java plug-ins from this class path",
                         options.plugins);
}

int Launch::Run(int argc, char** argv, const std::function<void(FrameLoop&)>& play) {
  if (const std::optional<int> exitCode = commandLine.Parse(argc, argv)) return *exitCode;
  try {
    // A second copy would keep values of its own, and whichever saved last would undo what the
    // other one had saved: coins spent, say, for goods that the other one kept.
    const FolderLock lock(options.dataFolder);
    if (!lock.IsTaken()) return RefuseToShare();
    // Built after the lock and so destroyed before it: the folder stays locked until the engine is
    // gone.
    Engine engine(options);
    play(engine.loop);
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return EXIT_FAILURE;
  }
  return Application::ExitCode().value_or(EXIT_SUCCESS);
}

int Launch::RefuseToShare() const {
  const std::string inUse =
      fmt::format("Switchback is already running with the data folder {}.", options.dataFolder);
  const std::string way = "Close it first, or give this one another folder with --data-dir.";
  Log::Error(inUse + " " + way);
  // Without a visible window the log line is the only notice.
  if (options.window.visible) Window::ShowMessage(inUse + "\n" + way);
  return EXIT_FAILURE;
}
