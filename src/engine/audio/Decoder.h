#pragma once

#include <memory>
#include <string>
#include <vector>

struct sf_private_tag;

namespace audio {

/// Reads a mono or stereo sound file piece by piece.
class Decoder {
 public:
  /// `file` is a path within the assets. Throws DataError when it is missing or damaged.
  explicit Decoder(std::string file);

  int Channels() const { return channels; }
  /// In frames a second.
  int Rate() const { return rate; }
  /// In seconds.
  float Length() const { return length; }

  void Seek(float seconds);

  /// The interleaved samples of the next `seconds`; fewer at the end of the file.
  std::vector<float> Read(float seconds);

 private:
  struct Close {
    void operator()(sf_private_tag* handle) const;
  };

  [[noreturn]] void Fail(const char* problem) const;

  std::string file;
  std::unique_ptr<sf_private_tag, Close> handle;
  int channels = 0;
  int rate = 0;
  float length = 0;
};

}  // namespace audio
