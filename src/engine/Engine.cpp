#include "engine/Engine.h"

#include <filesystem>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/audio/Output.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/AssetFiles.h"

namespace {

void OpenAssets(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    if (std::error_code unreadable; !std::filesystem::is_directory(folder, unreadable)) {
      throw std::runtime_error("There is no assets folder at '" + folder + "'");
    }
  }
  AssetFiles::SetFolders(folders);
}

}  // namespace

Engine::Engine(const Options& options) {
  OpenAssets(options.assetFolders);
  Window::Configure(options.window);
  if (options.window.visible) Window::Open();
  loop.Add<render::RenderSystem>();
  loop.Add<animation::AnimationSystem>();
  if (options.window.visible) loop.Add<audio::Output>(audio::Output::Target::Speakers);
}
