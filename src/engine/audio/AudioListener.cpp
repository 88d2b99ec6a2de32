/*
 * Keeps the enabled listeners in the order they were enabled, the current one last, and one volume
 * that all of them share. Disabling a listener removes it wherever it stands, so the one enabled
 * before it takes over.
 */
#include "engine/audio/AudioListener.h"

namespace audio {
namespace {

std::vector<const AudioListener*> enabledListeners;
float listenerVolume = 1;

}  // namespace

REGISTER_TYPE(AudioListener);

void AudioListener::Describe(Fields& field) {
  field.State("volume", listenerVolume);
}

const AudioListener* AudioListener::Current() {
  return enabledListeners.empty() ? nullptr : enabledListeners.back();
}

float AudioListener::Volume() {
  return listenerVolume;
}

void AudioListener::SetVolume(float volume) {
  listenerVolume = Clamp01(volume);
}

void AudioListener::OnEnable() {
  enabledListeners.push_back(this);
}

void AudioListener::OnDisable() {
  std::erase(enabledListeners, this);
}

}  // namespace audio
