/*
 * Listens to the music player's actual mix and follows which track is alive as focus, settings and
 * scenes change. Tests on loudness play a ten-second tone as a custom track, so that the measured
 * level equals the volume; tests on track choice use the shipped music and compare clip names.
 * Measuring also advances time, so the durations passed to Level and Record add up to a timeline.
 */
#include "engine/core/Clock.h"
#include "engine/scene/Application.h"
#include "services/audio/MusicPlayer.h"
#include "services/audio/UserSettings.h"
#include "support/MixTest.h"

namespace {

class Music : public MixTest {
 protected:
  void StartPlayer(const std::string& fields = "") {
    LoadScene("[{name: Music, components: {MusicPlayer: {TrackPrefab: services/music_track, " +
                  fields + "}}}]",
              "Loading");
  }

  /// Plays ten seconds of a steady tone, whose level in the mix is the track's volume.
  void StartTone() {
    WriteTone("Test/tone", 10);
    StartPlayer("IsCustomMode: true");
    MusicPlayer::Instance->Play(MusicPlayer::Clip::Load("Test/tone"));
  }

  /// Follows a fade of 1.5 s that begins now.
  void ExpectRamp(float from, float to) {
    for (int step = 0; step < 15; ++step) {
      // Compares each tenth of a second with the middle of its slice: from 0 to 0.5 the first step
      // expects about 0.017 and the last about 0.483.
      const float share = (static_cast<float>(step) + 0.5f) / 15;
      EXPECT_NEAR(Level(0.1), Lerp(from, to, share), 0.03) << "at step " << step;
    }
  }

  // Gives the clip's name only if exactly one track exists, otherwise the count, so a name check
  // also rules out overlapping tracks.
  static std::string Playing() {
    const auto tracks = Scenes::FindAll<CustomMusicSource>();
    return tracks.size() == 1 ? tracks.front()->Clip.Name() : std::to_string(tracks.size());
  }
};

TEST_F(Music, ATrackRampsInAndOutAndThenRemovesItself) {
  StartTone();
  ExpectRamp(0, 0.5f);
  // 1.5 s of fade in, 7 s here and 1.5 s of fade out make up the tone's ten seconds, so the fade
  // out has to start at 8.5 s.
  EXPECT_NEAR(Level(7), 0.5, 0.02);
  ExpectRamp(0.5f, 0);
  Record(0.2);
  EXPECT_EQ(Playing(), "0");
}

TEST_F(Music, IsSilentWithoutFocusAlsoDuringAFade) {
  StartTone();
  Record(0.7);
  Application::SetFocus(false);
  Record(0.05);
  EXPECT_LT(Level(2), 0.01);

  UserSettings::SetMusicVolume(0.8f);
  EXPECT_LT(Level(), 0.01);
  Application::SetFocus(true);
  // Focus was lost 0.7 s into the fade, yet the new volume is heard in full at once, with no rest
  // of the ramp.
  EXPECT_NEAR(Level(1), 0.8, 0.03);
}

TEST_F(Music, TheSwitchFadesATrackOutAndResumesItWhereItFellSilent) {
  StartTone();
  Record(2);
  UserSettings::SetMusicEnabled(false);
  ExpectRamp(0.5f, 0);
  UserSettings::SetMusicVolume(1);
  Record(0.1);
  EXPECT_LT(Level(3), 0.01);

  UserSettings::SetMusicEnabled(true);
  EXPECT_NEAR(Level(1), 1, 0.04);
  // The track fell silent at 2 + 1.5 = 3.5 s; the silence doesn't count, and one second has played
  // since.
  EXPECT_NEAR(Get<audio::AudioSource>("Music/tone").Time(), 4.5, 0.05);
}

TEST_F(Music, FollowsTheScenesEvenWhileGameTimeStandsStill) {
  using testing::StartsWith;
  StartPlayer();
  RunSeconds(2);
  const Ref<CustomMusicSource> first = Scenes::FindAll<CustomMusicSource>().at(0);
  LoadScene("[]", "Menu");
  StartPlayer();
  RunSeconds(2);
  EXPECT_TRUE(first);
  EXPECT_THAT(Playing(), StartsWith("Music/Menu/"));

  LoadScene("[]", "Game1");
  // The old track must outlast 1.4 s and be gone by 1.7 s, which encloses the 1.5 s fade.
  RunSeconds(1.4);
  EXPECT_TRUE(first);
  RunSeconds(0.3);
  EXPECT_THAT(Playing(), StartsWith("Music/Game/"));

  // At scale 0 a fade that ran on game time would never end, and the game track would still be
  // found.
  Clock::SetScale(0);
  LoadScene("[]", "pause_menu");
  RunSeconds(1.7);
  EXPECT_THAT(Playing(), StartsWith("Music/Menu/"));
}

TEST_F(Music, AnotherTrackFollowsOneThatEndedWithoutFocusOnceFocusIsBack) {
  StartPlayer();
  RunSeconds(2);
  const Ref<CustomMusicSource> first = Scenes::FindAll<CustomMusicSource>().at(0);
  Application::SetFocus(false);
  RunSeconds(first->Clip->length);
  EXPECT_TRUE(first);

  Application::SetFocus(true);
  RunFrames(2);
  EXPECT_FALSE(first);
  EXPECT_THAT(Playing(), testing::StartsWith("Music/Menu/"));
}

}  // namespace
