#include "services/audio/UserSettings.h"

#include "engine/platform/Settings.h"

namespace UserSettings {

constinit ChangeSettingsEvent SoundChanged;
constinit ChangeSettingsEvent MusicChanged;
constinit ChangeSettingsEvent SoundVolumeChanged;
constinit ChangeSettingsEvent MusicVolumeChanged;

namespace {

constexpr float kDefaultVolume = 0.5f;

struct Channel {
  const char* switchKey;
  const char* volumeKey;
  ChangeSettingsEvent& switchChanged;
  ChangeSettingsEvent& volumeChanged;
  bool isEnabled = false;
  float volume = 0;

  void Read() {
    isEnabled = Settings::GetInt(switchKey, 1) > 0;
    volume = Settings::GetFloat(volumeKey, kDefaultVolume);
  }

  void SetEnabled(bool value) {
    isEnabled = value;
    switchChanged.Raise();
    Settings::SetInt(switchKey, value ? 1 : 0);
    Settings::Save();
  }

  void SetVolume(float value) {
    volume = value;
    Settings::SetFloat(volumeKey, value);
    Settings::Save();
    volumeChanged.Raise();
  }
};

Channel sound{"sound", "sound_vol", SoundChanged, SoundVolumeChanged};
Channel music{"music", "music_vol", MusicChanged, MusicVolumeChanged};

}  // namespace

void ReadPrefs() {
  sound.Read();
  music.Read();
}

bool IsSoundEnabled() {
  return sound.isEnabled;
}

bool IsMusicEnabled() {
  return music.isEnabled;
}

float SoundVolume() {
  return sound.volume;
}

float MusicVolume() {
  return music.volume;
}

void SetSoundEnabled(bool value) {
  sound.SetEnabled(value);
}

void SetMusicEnabled(bool value) {
  music.SetEnabled(value);
}

void SetSoundVolume(float value) {
  sound.SetVolume(value);
}

void SetMusicVolume(float value) {
  music.SetVolume(value);
}

}  // namespace UserSettings
