#include "engine/audio/AudioClip.h"

#include <future>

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
  const std::vector<std::string> names = Resources::Names(folder, kExtension);
  // Reading the head of a file is most of the work, and it takes a while for each: read them all
  // at once. The game reads the sound effects before its first frame.
  std::vector<std::future<std::shared_ptr<AudioClip>>> read;
  for (const std::string& name : names) read.push_back(std::async(std::launch::async, Load, name));
  std::vector<Asset<AudioClip>> clips;
  for (std::size_t i = 0; i < names.size(); ++i) {
    try {
      clips.push_back(Asset<AudioClip>::Keep(names[i], read[i].get()));
    } catch (const DataError& error) {
      Log::Error(error.what());
    }
  }
  return clips;
}

}  // namespace audio
