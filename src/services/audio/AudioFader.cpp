#include "services/audio/AudioFader.h"

#include "engine/core/Clock.h"
#include "engine/scene/Application.h"

REGISTER_TYPE(AudioFader);

void AudioFader::Describe(Fields& field) {
  field("DestroyOnEnd", DestroyOnEnd);
  field("StopOnEnd", StopOnEnd);
  field("From", From);
  field("To", To);
  field("FadeTime", FadeTime);
  field.State("timer", timer);
}

void AudioFader::OnStart() {
  s = &GetComponent<audio::AudioSource>();
  SetVolume(From);
}

void AudioFader::OnFrame() {
  if (timer > FadeTime) return Finish();
  SetVolume(Lerp(From, To, InverseLerp(0, FadeTime, timer)));
  timer += Clock::FrameTime() > 0 ? Clock::FrameTime() : Clock::kPhysicsStep;
}

void AudioFader::SetVolume(float volume) {
  s->SetVolume(Application::HasFocus() ? volume : 0);
}

void AudioFader::Finish() {
  SetVolume(To);
  if (StopOnEnd) s->Stop();
  if (DestroyOnEnd) {
    Destroy();
  } else {
    SetEnabled(false);
  }
}
