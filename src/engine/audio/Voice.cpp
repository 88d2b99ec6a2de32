#include "engine/audio/Voice.h"

#include <AL/alext.h>

#include <cmath>

#include "engine/core/Log.h"

namespace audio {
namespace {

// Three seconds in the queue bridge the frame in which a scene is built; two pieces a frame fill it
// without a hitch.
constexpr float kPieceSeconds = 0.125f;
constexpr int kQueuedPieces = 24;
constexpr int kPiecesPerFrame = 2;

constexpr float kMaxGain = 8;

}  // namespace

Voice::Voice(const AudioClip& clip, float startSeconds) {
  alGenSources(1, &source);
  alSourcef(source, AL_MAX_GAIN, kMaxGain);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0);
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  Log::Guard([&] { decoder.emplace(clip.file); });
  if (decoder && startSeconds > 0) decoder->Seek(startSeconds);
}

Voice::~Voice() {
  alSourceStop(source);
  DropPlayedPieces();
  alDeleteSources(1, &source);
}

void Voice::Update(const Mix& mix) {
  // Asked first: a source that runs dry after the drop would start over with pieces it has played.
  const bool isPlaying = Query(AL_SOURCE_STATE) == AL_PLAYING;
  DropPlayedPieces();
  for (int i = 0; i < kPiecesPerFrame && decoder && Query(AL_BUFFERS_QUEUED) < kQueuedPieces; ++i) {
    if (!Log::Guard([&] { QueuePiece(mix.loop); })) decoder.reset();
  }
  Apply(mix);
  if (!isPlaying && Query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source);
}

bool Voice::IsOver() const {
  return !decoder && Query(AL_BUFFERS_QUEUED) == 0;
}

void Voice::Apply(const Mix& mix) const {
  alSourcef(source, AL_GAIN, mix.gain);
  alSourcef(source, AL_PITCH, mix.pitch);
  // The library's listener stays at the origin and faces -z; its speakers stand 30 degrees off.
  const float angle = glm::radians(30.0f) * mix.pan;
  alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
}

void Voice::DropPlayedPieces() const {
  for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    alDeleteBuffers(1, &buffer);
  }
}

void Voice::QueuePiece(bool loop) {
  std::vector<float> samples = decoder->Read(kPieceSeconds);
  if (samples.empty() && loop) {
    decoder->Seek(0);
    samples = decoder->Read(kPieceSeconds);
  }
  if (samples.empty()) return decoder.reset();

  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, decoder->Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
               samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)),
               decoder->Rate());
  alSourceQueueBuffers(source, 1, &buffer);
}

int Voice::Query(int property) const {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace audio
