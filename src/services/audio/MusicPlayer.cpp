#include "services/audio/MusicPlayer.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "services/audio/UserSettings.h"

REGISTER_TYPE(MusicPlayer);

void MusicPlayer::Describe(Fields& field) {
  field("TrackPrefab", TrackPrefab);
  field("IsCustomMode", IsCustomMode);
  field("IsEndStop", IsEndStop);
  field("IsPauseWait", IsPauseWait);
  field("Volume", Volume);
  field.State("all_music", all_music);
  field.State("menu_music", menu_music);
  field.State("game_music", game_music);
  field.State("mode", mode);
  field.State("current_track", current_track);
}

bool MusicPlayer::IsEnabled() {
  return UserSettings::IsMusicEnabled();
}

void MusicPlayer::OnCreate() {
  if (!BecomeLastingInstance(Instance)) return;
  UserSettings::ReadPrefs();
  Listen(Scenes::onLoaded, [this] { HandleNewSceneEvent(); });
  LoadSounds();
  mode = MusicMode::Menu;
}

void MusicPlayer::OnStart() {
  if (!IsCustomMode) Play();
}

void MusicPlayer::LoadSounds() {
  menu_music = audio::AudioClip::LoadAll("Music/Menu");
  game_music = audio::AudioClip::LoadAll("Music/Game");
  all_music = menu_music;
  all_music.insert(all_music.end(), game_music.begin(), game_music.end());
}

void MusicPlayer::HandleNewSceneEvent() {
  const std::string& scene = Scenes::ActiveName();
  if (Contains(scene, "Loading") || Contains(scene, "loading")) return;
  const bool isMenu = Contains(scene, "Menu") || Contains(scene, "menu");
  const MusicMode newMode = isMenu ? MusicMode::Menu : MusicMode::Game;
  if (std::exchange(mode, newMode) != newMode) Play();
}

void MusicPlayer::ChangeMode() {
  if (mode != MusicMode::None) mode = mode == MusicMode::Menu ? MusicMode::Game : MusicMode::Menu;
  Play();
}

void MusicPlayer::OnTrackEnd(const CustomMusicSource& /*source*/) {
  current_track = nullptr;
  if (!IsCustomMode) Play();
}

void MusicPlayer::Play() {
  if (IsEndStop) return;
  if (current_track) {
    current_track->Stop();
  } else if (const Clip clip = GetClip()) {
    PlayClip(clip);
  }
}

void MusicPlayer::PlayClip(const Clip& clip) {
  SceneObject& track = TrackPrefab->Instantiate(&Object());
  track.name = clip->name;
  current_track = &track.GetComponent<CustomMusicSource>();
  current_track->Clip = clip;
  current_track->MaxVolume = Volume * UserSettings::MusicVolume();
}

MusicPlayer::Clip MusicPlayer::GetClip() const {
  if (mode == MusicMode::None) return GetRandomClip(all_music);
  return GetRandomClip(mode == MusicMode::Game ? game_music : menu_music);
}

MusicPlayer::Clip MusicPlayer::GetRandomClip(const std::vector<Clip>& list) {
  return list.empty() ? Clip() : Random::Pick(list);
}
