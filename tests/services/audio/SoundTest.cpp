/*
 * Plays sounds through SoundPlayer and CustomAudioSource and checks the level in the mix, the
 * chosen names and the lifetime of sources. The fixture writes a half-second tone, reads the
 * settings and only then loads the player; the timings in the tests are worked out from that
 * length.
 */
#include <set>

#include "services/audio/CustomAudioSource.h"
#include "services/audio/SoundPlayer.h"
#include "services/audio/UserSettings.h"
#include "support/MixTest.h"

namespace {

class Sounds : public MixTest {
 protected:
  Sounds() {
    WriteTone("Sounds/tone", 0.5f);
    UserSettings::ReadPrefs();
    LoadScene("[{name: Sounds, template: services/sound_player}]");
  }
};

TEST_F(Sounds, PlayAtThePlayersVolumeAndNotAtAllWhenSwitchedOff) {
  UserSettings::SetSoundVolume(0.8f);
  SoundPlayer::Instance->Play("tone", 0.5f, 1.2f);
  // The player's volume times the sound's own: 0.8 * 0.5 = 0.4.
  EXPECT_NEAR(Level(0.3), 0.4, 0.02);
  EXPECT_EQ(Get<audio::AudioSource>("Sounds").Pitch(), 1.2f);
  // Runs past the end of the tone, so that the silence measured below isn't disturbed by a
  // remainder of it.
  Record(0.3);

  UserSettings::SetSoundEnabled(false);
  SoundPlayer::Instance->Play("tone");
  EXPECT_EQ(SoundPlayer::Instance->Play3D("tone", Vec3(0), 1, 1), nullptr);
  EXPECT_LT(Level(), 0.01);
}

TEST_F(Sounds, AnUnknownNamePicksASimilarSoundElseAny) {
  // Sets drop the repeats. If the three horns are equally likely, the chance that 50 draws miss
  // one of them is below one in a hundred million.
  std::set<std::string> similar;
  std::set<std::string> any;
  for (int i = 0; i < 50; ++i) {
    similar.insert(SoundPlayer::GetRandomSound("horn"));
    any.insert(SoundPlayer::GetRandomSound("Horn"));
  }
  EXPECT_THAT(similar, testing::ElementsAre("horn_1", "horn_2", "horn_3"));
  EXPECT_GT(any.size(), 10);
}

TEST_F(Sounds, APositionedSoundRemovesItselfASecondAfterItsEnd) {
  const Ref<audio::AudioSource> source = SoundPlayer::Instance->Play3D("tone", {1, 2, 3}, 0.6f, 0);
  EXPECT_EQ(source->GetTransform().Position(), Vec3(1, 2, 3));
  EXPECT_NEAR(Level(0.4), 0.3, 0.02);
  // At 1.4 s the source still exists, at 1.6 s it doesn't: 0.5 s of tone plus one second.
  Record(1);
  EXPECT_TRUE(source);
  Record(0.2);
  EXPECT_FALSE(source);
}

TEST_F(Sounds, ALoopingObjectKeepsItsScheduleWhileSwitchedOffUntilItIsPaused) {
  LoadScene(R"(
- name: Birds
  components:
    AudioSource:
    CustomAudioSource: {IsAutoPlay: true, IsCustomLoop: true, DelayedStart: 1, LoopInterval: 1,
                        LoopSounds: [Sounds/tone]})");
  const auto playsAfter = [&](double seconds) {
    RunSeconds(seconds);
    return Get<audio::AudioSource>("Birds").IsPlaying();
  };
  EXPECT_FALSE(playsAfter(0.9));
  EXPECT_TRUE(playsAfter(0.3));
  UserSettings::SetSoundEnabled(false);
  // With starts one second apart, at 1, 2, 3 s and so on, the checks at 1.2, 3.2 and 5.2 s each
  // fall inside the tone. The silence here therefore comes from the switch and not from a gap
  // between two plays.
  EXPECT_FALSE(playsAfter(2));
  UserSettings::SetSoundEnabled(true);
  EXPECT_TRUE(playsAfter(2));

  Get<CustomAudioSource>("Birds").Pause();
  EXPECT_FALSE(playsAfter(2));
  Get<CustomAudioSource>("Birds").Resume();
  EXPECT_TRUE(playsAfter(0.1));
}

}  // namespace
