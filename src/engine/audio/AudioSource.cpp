/*
 * Plays sounds along two paths that run side by side. The source's own times, moved by the
 * real-time clock, decide what is playing and when it ends, while voices carry the sound to the
 * output and are made only when one is open. Each late frame first feeds the voices with the
 * current mix, then advances the times. Dropping a voice is how a jump in time takes effect: the
 * next feed makes a new one at the new position.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/Output.h"
#include "engine/audio/Voice.h"
#include "engine/core/Clock.h"

namespace audio {

REGISTER_TYPE(AudioSource);

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Describe(Fields& field) {
  field("clip", clip);
  field("volume", volume);
  field("pitch", pitch);
  field("spatialBlend", spatialBlend);
  field("minDistance", minDistance);
  field("maxDistance", maxDistance);
  field("loop", loop);
  field("playOnEnable", playOnEnable);
  field("muteWhileFrozen", muteWhileFrozen);
  field.State("isPlaying", IsPlaying());
  field.State("time", time);
  field.State("oneShots", oneShots);
}

void AudioSource::OneShot::Describe(Fields& field) {
  field.State("clip", clip);
  field.State("volumeScale", volumeScale);
}

void AudioSource::SetClip(Asset<AudioClip> newClip) {
  if (clip == newClip) return;
  clip = std::move(newClip);
  isClipPlaying = false;
  SetTime(0);
}

void AudioSource::Play() {
  if (!clip || !IsActiveAndEnabled()) return;
  // A clip that is already playing starts over; a paused one goes on from the time that Pause left
  // in place.
  SetTime(isClipPlaying ? 0 : time);
  isClipPlaying = true;
}

void AudioSource::Pause() {
  isClipPlaying = false;
  voice.reset();
  // One-shots are dropped for good, so a later Play brings back only the clip.
  oneShots.clear();
}

void AudioSource::Stop() {
  Pause();
  time = 0;
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& shot, float volumeScale) {
  if (shot && IsActiveAndEnabled()) oneShots.push_back({shot, volumeScale, 0, nullptr});
}

bool AudioSource::IsPlaying() const {
  return isClipPlaying || !std::ranges::all_of(oneShots, &OneShot::HasEnded);
}

void AudioSource::SetTime(float seconds) {
  // Without a clip there is no length to clamp to, so the time is 0.
  time = clip ? std::clamp(seconds, 0.0f, clip->length) : 0;
  voice.reset();
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnLateFrame() {
  if (Output::IsOpen()) FeedVoices();
  // Comes after the feeding, so that a new voice starts at the position from before this frame.
  // Pitch scales the step: at pitch 2, a frame of 0.02 s moves the clip by 0.04 s. A negative
  // pitch counts as 0, so time does not run backwards.
  Advance(Clock::RealFrameTime() * std::max(pitch, 0.0f));
}

Mix AudioSource::CurrentMix() const {
  Mix mix{.gain = volume * AudioListener::Volume(), .pitch = pitch};
  if (muteWhileFrozen && Clock::Scale() == 0) mix.gain = 0;

  const AudioListener* listener = AudioListener::Current();
  if (!listener || spatialBlend == 0) return mix;
  const Vec3 offset = GetTransform().Position() - listener->GetTransform().Position();
  const float distance = glm::length(offset);
  const float falloff = distance <= minDistance ? 1 : minDistance / distance;
  // The second factor brings the inverse-distance falloff down to silence at maxDistance. With
  // distances of 6 and 90, a listener 48 m away gets 6 / 48 = 0.125 times 1 - 42 / 84 = 0.5, so
  // 0.0625 at full blend.
  mix.gain *=
      Lerp(1.0f, falloff * (1 - InverseLerp(minDistance, maxDistance, distance)), spatialBlend);
  mix.pan = spatialBlend * glm::dot(Direction(offset), listener->GetTransform().Right());
  return mix;
}

void AudioSource::FeedVoices() {
  const Mix mix = CurrentMix();
  // The voice outlives isClipPlaying, so the tail of an ended clip is still fed by the line below.
  if (isClipPlaying && !voice && time < clip->length) voice = std::make_unique<Voice>(*clip, time);
  if (voice) voice->Update({mix.gain, mix.pitch, mix.pan, loop});

  for (OneShot& shot : oneShots) {
    if (!shot.voice) shot.voice = std::make_unique<Voice>(*shot.clip, shot.time);
    shot.voice->Update({mix.gain * shot.volumeScale, mix.pitch, mix.pan, false});
  }
}

void AudioSource::Advance(float seconds) {
  if (isClipPlaying) time += seconds;
  if (isClipPlaying && time >= clip->length) {
    isClipPlaying = loop;
    // Set directly, because SetTime would cut the voice off. The overshoot is kept when looping: a
    // 2 s clip at 2.1 s goes on at 0.1 s.
    time = loop ? std::fmod(time, clip->length) : 0;
  }
  for (OneShot& shot : oneShots) shot.time += seconds;

  // The device lags behind the clock, so a voice is left to ring out.
  std::erase_if(oneShots, [](const OneShot& shot) {
    // Without an output a one-shot has no voice and goes as soon as its time is up.
    return shot.HasEnded() && (!shot.voice || shot.voice->IsOver());
  });
}

}  // namespace audio
