#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"

namespace audio {

/// An Ogg Vorbis file under "resources". Its samples stay on the disk until they are played.
struct AudioClip {
  static std::shared_ptr<AudioClip> Load(const std::string& name);

  /// The clips in and below a resource folder; a damaged one is logged and left out.
  static std::vector<Asset<AudioClip>> LoadAll(const std::string& folder);

  /// Without folder and extension: "click".
  std::string name;
  /// Within the assets.
  std::string file;
  /// In seconds.
  float length = 0;
};

}  // namespace audio
