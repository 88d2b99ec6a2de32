#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

/// Moves the volume of its object's AudioSource along one linear ramp, which goes on while game
/// time stands still and is not heard while the application has no focus.
class AudioFader final : public Component {
 public:
  void Describe(Fields& field) override;

  bool DestroyOnEnd = true;
  bool StopOnEnd = false;
  float From = 0;
  float To = 0;
  /// In seconds.
  float FadeTime = 1.5f;

 private:
  void OnStart() override;
  void OnFrame() override;

  void SetVolume(float volume);
  void Finish();

  Ref<audio::AudioSource> s;
  float timer = 0;
};
