/*
 * Plays a clip by keeping a decoder over its bytes and handing the texture a new picture whenever
 * the time reaches another frame. Having no decoder means starting from the beginning, so dropping
 * it is how SetClip and OnDisable rewind.
 */
#include "engine/render/Video.h"

#include "engine/core/Clock.h"
#include "engine/render/TheoraDecoder.h"
#include "engine/scene/AssetFiles.h"

namespace render {

REGISTER_TYPE(VideoPlayer);

std::shared_ptr<VideoClip> VideoClip::Load(const std::string& name) {
  const std::string path = "videos/" + name + ".ogv";
  auto clip = std::make_shared<VideoClip>();
  clip->bytes = AssetFiles::Read(path);
  try {
    // Opened only to check the headers and learn the size.
    const TheoraDecoder decoder(clip->bytes);
    clip->width = decoder.Width();
    clip->height = decoder.Height();
  } catch (const std::exception& problem) {
    throw DataError(path + ": " + problem.what());
  }
  return clip;
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields& field) {
  field("clip", clip);
  field("loop", loop);
  field.State("time", time);
}

void VideoPlayer::SetClip(Asset<VideoClip> newClip) {
  // Goes before the clip, whose bytes it reads without owning them.
  decoder.reset();
  clip = std::move(newClip);
}

void VideoPlayer::OnDisable() {
  decoder.reset();
}

void VideoPlayer::OnFrame() {
  if (!clip || !targetTexture) return;
  time += Clock::RealFrameTime();
  if (!decoder || (loop && decoder->HasEnded())) {
    decoder = std::make_unique<TheoraDecoder>(clip->bytes);
    time = 0;
  }
  // After the end of a clip that does not loop, this answers false and the last picture stays.
  if (decoder->AdvanceTo(time)) targetTexture->SetPicture(decoder->Frame());
}

}  // namespace render
