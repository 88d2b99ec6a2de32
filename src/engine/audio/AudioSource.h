#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace audio {

class Voice;
struct Mix;

/// Plays a clip, and any number of one-shots over it, at its object's place. What it reports
/// follows the game's real-time clock, not the sound device, so it is the same without one.
/// A disabled source is stopped and does not start.
class AudioSource final : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  void Describe(Fields& field) override;

  const Asset<AudioClip>& Clip() const { return clip; }
  /// Another clip stops the one that is playing.
  void SetClip(Asset<AudioClip> newClip);

  float Volume() const { return volume; }
  void SetVolume(float newVolume) { volume = Clamp01(newVolume); }
  float Pitch() const { return pitch; }
  void SetPitch(float newPitch) { pitch = newPitch; }
  void SetSpatialBlend(float blend) { spatialBlend = Clamp01(blend); }
  void SetLoop(bool on) { loop = on; }
  void SetPlayOnEnable(bool on) { playOnEnable = on; }

  /// Starts the clip anew, or goes on after Pause.
  void Play();
  void Pause();
  /// Also ends the one-shots.
  void Stop();

  /// `volumeScale` multiplies the source's volume and may exceed 1.
  void PlayOneShot(const Asset<AudioClip>& shot, float volumeScale = 1);

  /// Whether the clip or a one-shot is playing.
  bool IsPlaying() const;

  /// The position in the clip, in seconds; 0 again once it has ended.
  float Time() const { return time; }
  void SetTime(float seconds);

 private:
  struct OneShot {
    Asset<AudioClip> clip;
    float volumeScale = 1;
    /// In seconds.
    float time = 0;
    std::unique_ptr<Voice> voice;

    void Describe(Fields& field);
    bool HasEnded() const { return time >= clip->length; }
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnLateFrame() override;

  Mix CurrentMix() const;
  void FeedVoices();
  void Advance(float seconds);

  Asset<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  /// 0 is flat; 1 is panned and fades with the distance from the listener.
  float spatialBlend = 0;
  /// In metres: full volume within the first, silence beyond the second.
  float minDistance = 6;
  float maxDistance = 90;
  bool loop = false;
  bool playOnEnable = false;
  /// Silent while game time stands still.
  bool muteWhileFrozen = false;

  bool isClipPlaying = false;
  float time = 0;
  std::unique_ptr<Voice> voice;
  std::vector<OneShot> oneShots;
};

}  // namespace audio
