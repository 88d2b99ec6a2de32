#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "services/audio/AudioFader.h"

/// One music track: it fades in and out, follows the music settings and the focus, and at its end
/// tells the MusicPlayer and removes its object. A running fade has the last word on the volume.
class CustomMusicSource final : public Component {
 public:
  void Describe(Fields& field) override;

  /// Ends the track with its fade.
  void Stop();

  /// Goes on from where the track was paused, with a fade. Only Resume ends the pause.
  void Play();
  void Resume();

  void HandleMusicChanged();
  void HandleMusicVolumeChanged();
  void HandlePauseEvent();
  void HandleResumeEvent();
  void HandleEndEvent() { Stop(); }

  Asset<audio::AudioClip> Clip;
  bool Fade = true;
  bool DestroyOnEnd = true;
  float MaxVolume = 1;
  /// In seconds.
  float FadeTime = 1.5f;
  /// Paused: silent, and not to be replaced.
  bool Wait = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnFocus(bool hasFocus) override;

  void SetSource();
  void SetStartFade();
  void SetEndFade();
  void SetFader(float from, float to, bool stopOnEnd);
  void RemoveFader();
  void ApplyVolume();
  void Pause();
  void ForceResume();
  void Finish();

  Ref<audio::AudioSource> s;
  Ref<AudioFader> fader;
  /// The position to resume from, in seconds.
  float wait_time = 0;
  /// The track is ending.
  bool stop = false;
  bool isFocus = true;
};
