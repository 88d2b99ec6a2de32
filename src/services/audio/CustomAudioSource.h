#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

/// Runs the AudioSource of a sound object: it obeys the player's sound settings, and can start by
/// itself, repeat with random clips or remove its object afterwards. Its delays are in game time.
class CustomAudioSource final : public Component {
 public:
  void Describe(Fields& field) override;

  void Play();
  void Stop();
  void Pause();
  void Resume();

  /// Seconds before each play.
  float DelayedStart = 0;
  bool IsAutoPlay = false;
  bool IsDestroyOnEnd = false;
  bool IsMuteOnPause = true;
  bool IsMuteOnEnd = true;
  bool IsCustomLoop = false;
  /// Seconds from one play of the loop to the next.
  float LoopInterval = 0;
  std::vector<Asset<audio::AudioClip>> LoopSounds;

 private:
  void OnCreate() override;
  void OnStart() override;

  void Play_Internal();
  void HandleSoundVolumeChanged();
  void HandleSoundChanged();

  Ref<audio::AudioSource> source;
  float preferredVolume = 0;
  bool isNeedToContinue = false;
};
