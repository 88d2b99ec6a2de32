#include "services/audio/SoundPlayer.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "services/audio/CustomAudioSource.h"
#include "services/audio/UserSettings.h"

REGISTER_TYPE(SoundPlayer);

void SoundPlayer::Describe(Fields& field) {
  field("CustomSource", CustomSource);
  field.State("sounds", sounds);
}

void SoundPlayer::OnCreate() {
  if (!BecomeLastingInstance(Instance)) return;
  for (const Clip& clip : audio::AudioClip::LoadAll("Sounds")) sounds.emplace(clip->name, clip);
  if (auto* source = FindComponent<audio::AudioSource>()) source->SetSpatialBlend(0);
}

bool SoundPlayer::IsEnabled() {
  return UserSettings::IsSoundEnabled();
}

std::string SoundPlayer::GetRandomSound(const std::string& name) {
  std::vector<std::string> similar;
  std::vector<std::string> all;
  for (const auto& [each, clip] : sounds) {
    all.push_back(each);
    if (Contains(each, name)) similar.push_back(each);
  }
  return all.empty() ? name : Random::Pick(similar.empty() ? all : similar);
}

SoundPlayer::Clip SoundPlayer::Resolve(const std::string& name) {
  const auto found = sounds.find(sounds.contains(name) ? name : GetRandomSound(name));
  return found == sounds.end() ? Clip() : found->second;
}

void SoundPlayer::Play(const Clip& clip, float volume, float pitchVolume) {
  if (!IsEnabled()) return;
  auto& source = GetComponent<audio::AudioSource>();
  source.SetPitch(pitchVolume);
  source.PlayOneShot(clip, UserSettings::SoundVolume() * volume);
}

void SoundPlayer::Play(const std::string& name, float volume, float pitchVolume) {
  if (const Clip clip = Resolve(name)) Play(clip, volume, pitchVolume);
}

audio::AudioSource* SoundPlayer::Play3D(const Clip& clip, const Vec3& position, float volume,
                                        float spartial) {
  if (!IsEnabled() || !CustomSource || !clip) return nullptr;
  SceneObject& copy = CustomSource->Instantiate();
  copy.transform.SetPosition(position);
  copy.transform.SetRotation(kNoRotation);

  auto& source = copy.GetComponent<audio::AudioSource>();
  source.SetClip(clip);
  source.SetPlayOnEnable(true);
  source.SetVolume(UserSettings::SoundVolume() * volume);
  source.SetSpatialBlend(spartial);

  auto& custom = copy.GetComponent<CustomAudioSource>();
  custom.IsAutoPlay = true;
  custom.IsDestroyOnEnd = true;
  return &source;
}

audio::AudioSource* SoundPlayer::Play3D(const std::string& name, const Vec3& position, float volume,
                                        float spartial) {
  return Play3D(Resolve(name), position, volume, spartial);
}
