#pragma once

#include "engine/core/Event.h"

/// The player's sound and music switches and volumes; all are off and 0 until ReadPrefs.
namespace UserSettings {

using ChangeSettingsEvent = Event<>;

extern ChangeSettingsEvent SoundChanged;
extern ChangeSettingsEvent MusicChanged;
extern ChangeSettingsEvent SoundVolumeChanged;
extern ChangeSettingsEvent MusicVolumeChanged;

/// Raises no event.
void ReadPrefs();

bool IsSoundEnabled();
bool IsMusicEnabled();
float SoundVolume();
float MusicVolume();

void SetSoundEnabled(bool value);
void SetMusicEnabled(bool value);
void SetSoundVolume(float value);
void SetMusicVolume(float value);

}  // namespace UserSettings
