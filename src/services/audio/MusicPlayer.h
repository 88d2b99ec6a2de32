#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "services/audio/CustomMusicSource.h"

/// Plays one random piece after another, from the menu's list or the race's as the name of the
/// active scene says. It outlasts every scene, and reads the UserSettings when it is created.
class MusicPlayer final : public Component {
 public:
  using Clip = Asset<audio::AudioClip>;
  enum class MusicMode { None, Menu, Game };

  static inline Ref<MusicPlayer> Instance;

  void Describe(Fields& field) override;

  static bool IsEnabled();
  static bool IsAvailable() { return IsEnabled(); }

  /// Starts a track without ending the one that is playing.
  void Play(const Clip& clip) { PlayClip(clip); }

  /// Goes over to the other list.
  void ChangeMode();

  void OnTrackEnd(const CustomMusicSource& source);

  /// Carries an AudioSource and a CustomMusicSource.
  Asset<Template> TrackPrefab;
  /// No track starts at the first frame or after another has ended.
  bool IsCustomMode = false;
  /// Tracks are neither started nor ended.
  bool IsEndStop = false;
  bool IsPauseWait = false;
  /// The factor on the player's music volume.
  float Volume = 1;

 private:
  void OnCreate() override;
  void OnStart() override;

  void LoadSounds();
  void HandleNewSceneEvent();

  /// Ends the current track, which then starts the next; without one, starts a track.
  void Play();
  void PlayClip(const Clip& clip);
  Clip GetClip() const;
  static Clip GetRandomClip(const std::vector<Clip>& list);

  std::vector<Clip> all_music;
  std::vector<Clip> menu_music;
  std::vector<Clip> game_music;
  MusicMode mode = MusicMode::None;
  Ref<CustomMusicSource> current_track;
};
