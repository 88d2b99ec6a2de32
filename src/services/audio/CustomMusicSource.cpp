#include "services/audio/CustomMusicSource.h"

#include "engine/scene/Application.h"
#include "services/audio/MusicPlayer.h"
#include "services/audio/UserSettings.h"

REGISTER_TYPE(CustomMusicSource);

void CustomMusicSource::Describe(Fields& field) {
  field("Clip", Clip);
  field("Fade", Fade);
  field("DestroyOnEnd", DestroyOnEnd);
  field("MaxVolume", MaxVolume);
  field("FadeTime", FadeTime);
  field("Wait", Wait);
  field.State("fader", fader);
  field.State("wait_time", wait_time);
  field.State("stop", stop);
  field.State("isFocus", isFocus);
}

void CustomMusicSource::OnCreate() {
  s = &GetComponent<audio::AudioSource>();
  Listen(UserSettings::MusicChanged, [this] { HandleMusicChanged(); });
  Listen(UserSettings::MusicVolumeChanged, [this] { HandleMusicVolumeChanged(); });
}

void CustomMusicSource::OnStart() {
  isFocus = Application::HasFocus();
  SetSource();
  if (stop) return RemoveFader();

  SetStartFade();
  if (MusicPlayer::Instance) {
    if (!MusicPlayer::IsEnabled()) {
      RemoveFader();
      Wait = true;
    }
    HandleMusicVolumeChanged();
  }
  s->Play();
}

void CustomMusicSource::OnFrame() {
  if (!fader && s->Time() > Clip->length - (Fade ? FadeTime : 0)) SetEndFade();
  if (!isFocus) return;
  if (!s->IsPlaying() && !Wait) Finish();
  HandleMusicVolumeChanged();
}

void CustomMusicSource::OnFocus(bool hasFocus) {
  isFocus = hasFocus;
  ApplyVolume();
}

void CustomMusicSource::Finish() {
  if (MusicPlayer::Instance) MusicPlayer::Instance->OnTrackEnd(*this);
  Object().Destroy();
}

void CustomMusicSource::SetSource() {
  s->SetClip(Clip);
  s->SetSpatialBlend(0);
}

void CustomMusicSource::SetStartFade() {
  if (Fade) SetFader(0, MaxVolume, false);
  ApplyVolume();
}

void CustomMusicSource::SetEndFade() {
  if (Fade) return SetFader(s->Volume(), 0, true);
  s->SetVolume(0);
  s->Stop();
}

void CustomMusicSource::SetFader(float from, float to, bool stopOnEnd) {
  RemoveFader();
  if (from == to) {
    if (stopOnEnd) s->Stop();
    return;
  }
  fader = &Object().AddComponent<AudioFader>();
  fader->From = from;
  fader->To = to;
  fader->StopOnEnd = stopOnEnd;
  fader->FadeTime = FadeTime;
}

void CustomMusicSource::RemoveFader() {
  if (fader) fader->Destroy();
  fader = nullptr;
}

void CustomMusicSource::ApplyVolume() {
  if (!isFocus) {
    s->SetVolume(0);
  } else if (!fader) {
    s->SetVolume(Wait ? 0 : MaxVolume);
  }
}

void CustomMusicSource::HandleMusicVolumeChanged() {
  if (MusicPlayer::Instance) {
    MaxVolume = UserSettings::MusicVolume() * MusicPlayer::Instance->Volume;
  }
  const bool isFadingIn = fader && fader->From < fader->To;
  if (isFadingIn) fader->To = MaxVolume;
  ApplyVolume();
}

void CustomMusicSource::HandleMusicChanged() {
  if (!UserSettings::IsMusicEnabled()) return HandlePauseEvent();
  if (Wait) ForceResume();
}

void CustomMusicSource::HandlePauseEvent() {
  if (!Wait) Pause();
}

void CustomMusicSource::HandleResumeEvent() {
  HandleMusicVolumeChanged();
  if (Wait) Resume();
}

void CustomMusicSource::Stop() {
  Wait = false;
  stop = true;
  SetEndFade();
}

void CustomMusicSource::Pause() {
  if (stop) return;
  if (Fade) SetFader(s->Volume(), 0, false);
  wait_time = s->Time() + (Fade ? FadeTime : 0);
  Wait = true;
  ApplyVolume();
}

void CustomMusicSource::ForceResume() {
  if (stop) return;
  RemoveFader();
  s->SetTime(wait_time);
  Wait = false;
  ApplyVolume();
}

void CustomMusicSource::Play() {
  if (stop) return;
  s->SetTime(wait_time);
  SetStartFade();
}

void CustomMusicSource::Resume() {
  Wait = false;
  Play();
}
