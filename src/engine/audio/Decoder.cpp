/*
 * Wraps a libsndfile handle that is opened and checked in the constructor, then read in sequence
 * from wherever Seek left it. Each failure that is checked for becomes a DataError that names the
 * file.
 */
#include "engine/audio/Decoder.h"

#include <fmt/core.h>
#include <sndfile.h>

#include "engine/scene/AssetFiles.h"
#include "engine/scene/Node.h"

namespace audio {

Decoder::Decoder(std::string path) : file(std::move(path)) {
  SF_INFO info{};
  handle.reset(sf_open(AssetFiles::Require(file).c_str(), SFM_READ, &info));
  // There is no handle to ask yet; a null one yields the error of the failed open.
  if (!handle) Fail(sf_strerror(nullptr));
  if (info.frames <= 0 || info.frames == SF_COUNT_MAX) Fail("the sound is empty or cut short");
  if (info.channels > 2) Fail("the sound is neither mono nor stereo");
  channels = info.channels;
  rate = info.samplerate;
  length = static_cast<float>(info.frames) / static_cast<float>(rate);
}

void Decoder::Seek(float seconds) {
  sf_seek(handle.get(), static_cast<sf_count_t>(double{seconds} * rate), SEEK_SET);
}

std::vector<float> Decoder::Read(float seconds) {
  // Rounded down to whole frames before the channels are counted, so a frame is not split: 0.125 s
  // of stereo at 44100 Hz is 5512 frames, or 11024 floats.
  std::vector<float> samples(static_cast<size_t>(double{seconds} * rate) * channels);
  samples.resize(sf_read_float(handle.get(), samples.data(), std::ssize(samples)));
  if (sf_error(handle.get()) != SF_ERR_NO_ERROR) Fail(sf_strerror(handle.get()));
  return samples;
}

void Decoder::Close::operator()(SNDFILE* handle) const {
  sf_close(handle);
}

void Decoder::Fail(const char* problem) const {
  throw DataError(fmt::format("{}: {}", file, problem));
}

}  // namespace audio
