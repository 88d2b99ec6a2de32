/*
 * Opens an OpenAL device and makes its context the current one, which is the state IsOpen reports.
 * With the speakers the library plays the mix by itself; with a loopback, sound advances only as
 * far as Render asks. If either the device or the context cannot be had, the object still exists
 * and the game goes on in silence.
 */
#include "engine/audio/Output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

#include "engine/core/Log.h"

namespace audio {
namespace {

constexpr int kLoopbackRate = 44100;

/// The sound drivers write their own complaints to standard error, which is the game's log.
ALCdevice* OpenSpeakersQuietly() {
  // The descriptor itself is redirected, which also catches code that does not write through this
  // program's streams. The copy in `log` is what allows it to be put back.
  const int log = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(log, STDERR_FILENO);
  close(nowhere);
  close(log);
  return device;
}

std::vector<ALCint> ContextAttributes(Output::Target target) {
  // The limiter turns a pile-up of loud sounds down instead of letting it clip.
  std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
  if (target == Output::Target::Loopback) {
    // A loopback has no hardware to take a format from, so it is fixed here. Render relies on it:
    // two floats a frame fit one Vec2.
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT});
    attributes.insert(attributes.end(), {ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    attributes.insert(attributes.end(), {ALC_FREQUENCY, kLoopbackRate});
  }
  // The list is read in pairs up to a zero.
  attributes.push_back(0);
  return attributes;
}

}  // namespace

Output::Output(Target target)
    : device(target == Target::Speakers ? OpenSpeakersQuietly()
                                        : alcLoopbackOpenDeviceSOFT(nullptr)) {
  if (device) context = alcCreateContext(device, ContextAttributes(target).data());
  if (context) {
    alcMakeContextCurrent(context);
  } else {
    Log::Info("No sound device: the game runs silently");
  }
}

Output::~Output() {
  if (context) {
    // A context has to be released as the current one before it is destroyed, and destroyed before
    // its device is closed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
  if (device) alcCloseDevice(device);
}

bool Output::IsOpen() {
  return alcGetCurrentContext() != nullptr;
}

std::vector<Vec2> Output::Render(float seconds) {
  // One entry is one stereo frame: 0.02 s makes 882.
  std::vector<Vec2> mix(std::lround(seconds * kLoopbackRate));
  alcRenderSamplesSOFT(device, mix.data(), static_cast<ALCsizei>(mix.size()));
  return mix;
}

}  // namespace audio
