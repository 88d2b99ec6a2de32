#include "services/audio/CustomAudioSource.h"

#include "engine/core/Random.h"
#include "services/audio/UserSettings.h"

namespace {

constexpr const char* kNextLoopCall = "Play";
constexpr float kSecondsBeforeRemoval = 1;

}  // namespace

REGISTER_TYPE(CustomAudioSource);

void CustomAudioSource::Describe(Fields& field) {
  field("DelayedStart", DelayedStart);
  field("IsAutoPlay", IsAutoPlay);
  field("IsDestroyOnEnd", IsDestroyOnEnd);
  field("IsMuteOnPause", IsMuteOnPause);
  field("IsMuteOnEnd", IsMuteOnEnd);
  field("IsCustomLoop", IsCustomLoop);
  field("LoopInterval", LoopInterval);
  field("LoopSounds", LoopSounds);
  field.State("preferredVolume", preferredVolume);
  field.State("isNeedToContinue", isNeedToContinue);
  field.Operation("Play", [this] { Play(); });
  field.Operation("Stop", [this] { Stop(); });
  field.Operation("Pause", [this] { Pause(); });
  field.Operation("Resume", [this] { Resume(); });
}

void CustomAudioSource::OnCreate() {
  Listen(UserSettings::SoundVolumeChanged, [this] { HandleSoundVolumeChanged(); });
  Listen(UserSettings::SoundChanged, [this] { HandleSoundChanged(); });
}

void CustomAudioSource::OnStart() {
  source = FindComponent<audio::AudioSource>();
  if (!source) return Object().Destroy();
  preferredVolume = source->Volume();
  if (!IsAutoPlay || DelayedStart > 0) source->SetEnabled(false);
  if (IsAutoPlay) Play();
}

void CustomAudioSource::Play() {
  if (DelayedStart > 0) {
    CallAfter("Play_Internal", DelayedStart, [this] { Play_Internal(); });
  } else {
    Play_Internal();
  }
}

void CustomAudioSource::Play_Internal() {
  const bool isSoundOn = UserSettings::IsSoundEnabled();
  if (isSoundOn && IsCustomLoop && !LoopSounds.empty()) source->SetClip(Random::Pick(LoopSounds));
  source->SetEnabled(isSoundOn);
  if (isSoundOn) source->Play();

  if (IsCustomLoop) {
    CallAfter(kNextLoopCall, LoopInterval, [this] { Play(); });
  } else if (IsDestroyOnEnd) {
    const float lifetime = source->Clip()->length + kSecondsBeforeRemoval;
    CallAfter("Remove", lifetime, [this] { Object().Destroy(); });
  }
}

void CustomAudioSource::Stop() {
  CancelCalls(kNextLoopCall);
  source->Stop();
  if (IsDestroyOnEnd) Object().Destroy();
}

void CustomAudioSource::Pause() {
  CancelCalls(kNextLoopCall);
  isNeedToContinue = source->IsPlaying();
  source->Pause();
}

void CustomAudioSource::Resume() {
  if (std::exchange(isNeedToContinue, false)) Play_Internal();
}

void CustomAudioSource::HandleSoundVolumeChanged() {
  if (source) source->SetVolume(preferredVolume * UserSettings::SoundVolume());
}

void CustomAudioSource::HandleSoundChanged() {
  if (source) source->SetEnabled(UserSettings::IsSoundEnabled());
}
