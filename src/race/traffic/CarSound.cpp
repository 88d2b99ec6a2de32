/*
 * Ties a car's sounds to its being enabled: enabling sets the volume, starts a random engine clip
 * and launches the horn routine, while disabling mutes both sources and ends the routine. Hits
 * arrive separately through the car's event.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "race/traffic/ObstacleCar.h"
#include "services/audio/UserSettings.h"

/// A car's engine, its horn, and the sound of hitting the player.
class CarSound final : public Component {
 public:
  void Describe(Fields& field) override {
    field("rideSource", rideSource);
    field("soundSource", soundSource);
    field("hitClips", hitClips);
    field("rideClips", rideClips);
    field("beepClips", beepClips);
    field("car", car);
  }

 private:
  static constexpr float DISABLED_AUDIO_VOLUME = 0;
  static constexpr float kSecondsBetweenHonks = 5;

  void OnStart() override {
    // Subscribing here rather than in OnEnable avoids a second listener when the car is switched
    // off and on again.
    Listen(car->onHit, [this] { PlayHitClip(); });
  }

  void OnEnable() override {
    // The setting is read only on enabling, so a later change reaches this car when it is next
    // enabled.
    SetVolume(UserSettings::SoundVolume());
    rideSource->SetClip(Random::Pick(rideClips));
    rideSource->Play();
    Start(Honk());
  }

  void OnDisable() override {
    SetVolume(DISABLED_AUDIO_VOLUME);
    // Honk never ends by itself; without this, each new enabling would add another horn.
    StopRoutines();
  }

  void PlayHitClip() const { soundSource->PlayOneShot(Random::Pick(hitClips)); }

  void SetVolume(float volume) const {
    rideSource->SetVolume(volume);
    soundSource->SetVolume(volume);
  }

  Routine Honk() const {
    while (true) {
      // The wait comes first, so a car does not honk the moment it appears.
      co_await Wait::Seconds(kSecondsBetweenHonks);
      soundSource->PlayOneShot(Random::Pick(beepClips));
    }
  }

  Ref<audio::AudioSource> rideSource;
  Ref<audio::AudioSource> soundSource;
  std::vector<Asset<audio::AudioClip>> hitClips;
  std::vector<Asset<audio::AudioClip>> rideClips;
  std::vector<Asset<audio::AudioClip>> beepClips;
  Ref<ObstacleCar> car;
};
REGISTER_TYPE(CarSound);
