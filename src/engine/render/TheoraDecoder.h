#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Picture.h"

namespace render {

/// Decodes the first stream of an Ogg file, which must be Theora video, from start to end.
class TheoraDecoder {
 public:
  /// `file` must outlast the decoder. Fails when the stream's headers are unusable.
  explicit TheoraDecoder(std::string_view file);
  ~TheoraDecoder();

  int Width() const;
  int Height() const;

  /// Decodes up to the frame that shows at that time; answers whether that is another than before.
  bool AdvanceTo(double seconds);
  bool HasEnded() const { return hasEnded; }
  Picture Frame() const;

 private:
  struct Codec;

  std::unique_ptr<Codec> codec;
  int framesDecoded = 0;
  bool hasEnded = false;
};

}  // namespace render
