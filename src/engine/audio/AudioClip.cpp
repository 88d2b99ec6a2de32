#include "engine/audio/AudioClip.h"

#include "engine/audio/Decoder.h"
#include "engine/core/Log.h"
#include "engine/scene/AssetFiles.h"

namespace audio {
namespace {

constexpr const char* kExtension = ".ogg";

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
  const std::string file = "resources/" + name + kExtension;
  return std::make_shared<AudioClip>(
      AudioClip{Resources::BaseName(name), file, Decoder(file).Length()});
}

std::vector<Asset<AudioClip>> AudioClip::LoadAll(const std::string& folder) {
  std::vector<Asset<AudioClip>> clips;
  for (const std::string& each : Resources::Names(folder, kExtension)) {
    try {
      clips.push_back(Asset<AudioClip>::Load(each));
    } catch (const DataError& error) {
      Log::Error(error.what());
    }
  }
  return clips;
}

}  // namespace audio
