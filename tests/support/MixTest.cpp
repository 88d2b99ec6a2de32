/*
 * Writes a known sine tone as a clip, then runs frames and collects what the loopback output
 * renders for each. The level is worked out from the energy of those samples and scaled by the
 * tone's own amplitude, so writer and meter have to share the same constants.
 */
#include "support/MixTest.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int kRate = 44100;
constexpr float kAmplitude = 0.1f;
/// What each speaker gets of a mono sound in the middle.
constexpr float kCentreGain = 0.6f;

template <class T>
void Append(std::string& bytes, T value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

// The decoder goes by a file's content, so a WAV file stands in for Vorbis.
void MixTest::WriteTone(const std::string& name, float seconds) {
  const auto frames = static_cast<int>(std::lround(seconds * kRate));
  std::string wave = "RIFF";
  // The size counts what follows it: 36 bytes of header and 2 for each frame.
  Append(wave, 36 + 2 * frames);
  wave += "WAVEfmt ";
  // Two 16-bit fields share an int, low half first: 0x0001'0001 is PCM with one channel,
  // 0x0010'0002 is 2 bytes a frame with 16 bits a sample.
  for (const int word : {16, 0x0001'0001, kRate, 2 * kRate, 0x0010'0002}) Append(wave, word);
  wave += "data";
  Append(wave, 2 * frames);
  for (int i = 0; i < frames; ++i) {
    const double angle = 2 * glm::pi<double>() * 600 * i / kRate;
    Append(wave, static_cast<std::int16_t>(32767 * kAmplitude * std::sin(angle)));
  }
  assets.Write("resources/" + name + ".ogg", wave);
}

std::vector<Vec2> MixTest::Record(double seconds) {
  std::vector<Vec2> mix;
  for (long left = std::lround(seconds * framesPerSecond); left > 0; --left) {
    RunFrames();
    const std::vector<Vec2> frame = output.Render(1.0f / static_cast<float>(framesPerSecond));
    mix.insert(mix.end(), frame.begin(), frame.end());
  }
  return mix;
}

Vec2 MixTest::Levels(double seconds) {
  const std::vector<Vec2> mix = Record(seconds);
  Vec2 energy{0};
  for (const Vec2& sample : mix) energy += sample * sample;
  // A sine's mean square is half its squared peak, hence the 2. A peak of 0.06 gives 0.0018,
  // doubled 0.0036, root 0.06, and divided by 0.1 * 0.6 that is 1.
  return glm::sqrt(2.0f * energy / static_cast<float>(mix.size())) / (kAmplitude * kCentreGain);
}
