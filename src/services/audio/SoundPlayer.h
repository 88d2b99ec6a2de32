#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

/// Plays the short sounds of the resource folder "Sounds" at the player's sound volume, flat on its
/// own AudioSource or at a place in the world. It outlasts every scene.
class SoundPlayer final : public Component {
 public:
  using Clip = Asset<audio::AudioClip>;

  static inline Ref<SoundPlayer> Instance;

  void Describe(Fields& field) override;

  static bool IsEnabled();

  /// The name of a random sound whose name contains `name`, else of any sound.
  static std::string GetRandomSound(const std::string& name);

  void Play(const Clip& clip, float volume = 1, float pitchVolume = 1);
  /// A name that no sound has is replaced by GetRandomSound.
  void Play(const std::string& name, float volume = 1, float pitchVolume = 1);
  void PlayClick() { Play("click"); }

  /// Plays on a new object that removes itself; null when nothing plays. `spartial` is the spatial
  /// blend.
  audio::AudioSource* Play3D(const Clip& clip, const Vec3& position, float volume, float spartial);
  audio::AudioSource* Play3D(const std::string& name, const Vec3& position, float volume,
                             float spartial);

 private:
  void OnCreate() override;

  static Clip Resolve(const std::string& name);

  static inline std::map<std::string, Clip> sounds;

  /// For positioned sounds; carries an AudioSource and a CustomAudioSource.
  Asset<Template> CustomSource;
};
