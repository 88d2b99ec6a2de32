#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace render {

class TheoraDecoder;

/// An Ogg Theora file under `videos/`.
struct VideoClip {
  static std::shared_ptr<VideoClip> Load(const std::string& name);

  std::string bytes;
  int width = 0;
  int height = 0;
};

/// While it is enabled, plays a clip without its sound into a texture, on real time.
class VideoPlayer final : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  void Describe(Fields& field) override;

  const Asset<VideoClip>& Clip() const { return clip; }
  /// Starts over with this clip.
  void SetClip(Asset<VideoClip> newClip);

  std::shared_ptr<Texture> targetTexture;

 private:
  void OnDisable() override;
  void OnFrame() override;

  Asset<VideoClip> clip;
  bool loop = true;

  std::unique_ptr<TheoraDecoder> decoder;
  /// Seconds into the clip.
  double time = 0;
};

}  // namespace render
