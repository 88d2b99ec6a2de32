#include "engine/Engine.h"

#include <filesystem>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/audio/Output.h"
#include "engine/input/InputSystem.h"
#include "engine/java/Java.h"
#include "engine/navigation/Surface.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/AssetFiles.h"
#include "engine/ui/UiSystem.h"

namespace {

void OpenAssets(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    if (std::error_code unreadable; !std::filesystem::is_directory(folder, unreadable)) {
      throw std::runtime_error("There is no assets folder at '" + folder + "'");
    }
  }
  AssetFiles::SetFolders(folders);
}

void DescribeDevice(const Engine::Options& options) {
  Device::Facts& device = Device::Current();
  device.appVersion = options.appVersion;
  device.safeArea = options.safeArea;
  if (!options.deviceId.empty()) device.id = options.deviceId;
  if (options.isOnline) {
    using enum Device::Reachability;
    device.reachability = *options.isOnline ? LocalAreaNetwork : NotReachable;
  }
  if (options.window.visible) device.browser = Device::LaunchSystemBrowser;
}

/// The settings store, web requests and the plug-ins. Added first, so that it ends last.
class PlatformSystem final : public System {
 public:
  explicit PlatformSystem(const Engine::Options& options) {
    if (!options.plugins.empty()) Java::Start(options.plugins);
    Settings::Open(options.dataFolder);
  }
  ~PlatformSystem() override {
    Java::Stop();
    Settings::Close();
  }

  void BeginFrame() override { Http::Poll(); }
};

}  // namespace

Engine::Engine(const Options& options) {
  OpenAssets(options.assetFolders);
  DescribeDevice(options);
  loop.Add<PlatformSystem>(options);
  Window::Configure(options.window);
  // The window itself waits for the first frame that shows something; the first screen's layout
  // needs the display's size and density before that.
  if (options.window.visible) Window::Connect();
  loop.Add<render::RenderSystem>();
  loop.Add<input::InputSystem>();
  loop.Add<ui::UiSystem>();
  loop.Add<navigation::NavigationSystem>();
  loop.Add<physics::PhysicsSystem>();
  loop.Add<animation::AnimationSystem>();
  if (options.window.visible) loop.Add<audio::Output>(audio::Output::Target::Speakers);
}
