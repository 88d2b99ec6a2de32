#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Decoder.h"

namespace audio {

/// How a voice sounds during one frame.
struct Mix {
  /// May exceed 1.
  float gain = 1;
  float pitch = 1;
  /// From -1 (left) to 1 (right); stereo clips ignore it.
  float pan = 0;
  bool loop = false;
};

/// One clip on its way to the open Output, decoded a little ahead of what is heard.
class Voice {
 public:
  Voice(const AudioClip& clip, float startSeconds);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  /// Applies `mix` and keeps the sound flowing; to be called every frame.
  void Update(const Mix& mix);

  /// Whether all of the clip has been heard.
  bool IsOver() const;

 private:
  void Apply(const Mix& mix) const;
  void DropPlayedPieces() const;
  void QueuePiece(bool loop);
  int Query(int property) const;

  /// Empty once the whole clip is queued, or has turned out to be damaged.
  std::optional<Decoder> decoder;
  unsigned source = 0;
};

}  // namespace audio
