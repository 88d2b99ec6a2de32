/*
 * Plays generated tones and the shipped clips through the mixer and measures the recorded output,
 * so the checks concern what is heard and not only what a source reports. Most tests build a scene
 * with a listener and one source, change something, let the change settle and then measure a
 * level. The last tests use a plain scene without an audio device, where playback has to keep time
 * by itself.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/scene/AssetFiles.h"
#include "support/MixTest.h"

namespace {

using audio::AudioClip;
using audio::AudioSource;
using testing::ElementsAre;
using testing::HasSubstr;

class Audio : public MixTest {
 protected:
  Audio() { WriteTone("Test/tone", 1); }

  // Loading a scene replaces the previous source, so a returned reference is valid for one scene
  // only.
  AudioSource& MakeSource(const std::string& fields) {
    LoadScene("[{name: Ears, components: {AudioListener: }}, {name: A, components: {AudioSource: " +
              fields + "}}]");
    return Get<AudioSource>("A");
  }

  /// The level once a change has taken effect.
  float SettledLevel() {
    // The first samples are recorded and dropped because a change of volume or position may still
    // be under way in them.
    Record(0.05);
    return Level();
  }
};

TEST_F(Audio, VolumesMultiplyAndAOneShotMayBeLouderThanItsClip) {
  AudioSource& source = MakeSource("{clip: Test/tone, volume: 0.5, playOnEnable: true}");
  EXPECT_NEAR(SettledLevel(), 0.5, 0.02);
  audio::AudioListener::SetVolume(0.5f);
  EXPECT_NEAR(SettledLevel(), 0.25, 0.02);

  source.Stop();
  source.PlayOneShot(source.Clip(), 8);
  // The scale of 8 is multiplied by the source's 0.5 and the listener's 0.5, giving 2. A scale
  // capped at 1 would give 0.25.
  EXPECT_NEAR(SettledLevel(), 2, 0.1);
  source.SetEnabled(false);
  EXPECT_NEAR(SettledLevel(), 0, 0.01);
}

TEST_F(Audio, APositionedSourceIsPannedAndFadesWithDistance) {
  AudioSource& source = MakeSource(
      "{clip: Test/tone, loop: true, playOnEnable: true, spatialBlend: 1, maxDistance: 50}");
  source.GetTransform().SetPosition({5, 0, 0});
  const Vec2 onTheRight = Levels();
  EXPECT_GT(onTheRight.y, 3 * onTheRight.x);

  // Turning the listener to the right puts the source straight ahead, and the level is then close
  // to full.
  ObjectAt("Ears").transform.SetRotation(FromEuler({0, 90, 0}));
  EXPECT_NEAR(SettledLevel(), 1, 0.05);
  source.GetTransform().SetPosition({60, 0, 0});
  EXPECT_NEAR(SettledLevel(), 0, 0.01);
  source.SetSpatialBlend(0.2f);
  // The source is still beyond its maximum distance of 50, so the positioned fifth is silent and
  // the other 0.8 remains.
  EXPECT_NEAR(SettledLevel(), 0.8, 0.05);
}

TEST_F(Audio, ALoopHasNoGapAndCanKeepQuietInAPause) {
  MakeSource("{clip: Test/tone, loop: true, playOnEnable: true, muteWhileFrozen: true}");
  Record(0.1);
  // 300 frames are five seconds, so the one-second tone wraps around several times. Measuring
  // frame by frame keeps a short gap from being averaged away.
  for (int frame = 0; frame < 300; ++frame) ASSERT_NEAR(Level(1.0 / 60), 1, 0.05) << frame;
  Clock::SetScale(0);
  EXPECT_NEAR(SettledLevel(), 0, 0.01);
}

TEST_F(Audio, WhatIsHeardEndsWhenTheSourceSaysSo) {
  AudioSource& source = MakeSource("{clip: Test/tone, pitch: 2}");
  source.Play();
  // Half a second of the clip is left, which lasts 0.25 seconds at pitch 2. The source is
  // therefore playing after 0.2 seconds and finished after 0.3.
  source.SetTime(0.5f);
  EXPECT_NEAR(Level(0.2), 1, 0.05);
  EXPECT_TRUE(source.IsPlaying());
  Record(0.1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_NEAR(Level(), 0, 0.01);
}

TEST_F(Audio, APileOfLoudSoundsIsLimitedInsteadOfClipped) {
  AudioSource& source = MakeSource("{clip: Test/tone}");
  for (int i = 0; i < 10; ++i) source.PlayOneShot(source.Clip(), 5);
  float peak = 0;
  for (const Vec2& sample : Record(0.5)) peak = std::max(peak, std::abs(sample.x));
  // Ten sounds at scale 5 add up far beyond full scale. The lower bound makes sure that the
  // limiter does not simply silence them.
  EXPECT_GT(peak, 0.5);
  EXPECT_LE(peak, 1.001);
}

TEST_F(Audio, EveryShippedClipIsHeard) {
  AudioSource& source = MakeSource("{}");
  for (const char* folder : {"Sounds", "Music"}) {
    for (const Asset<AudioClip>& clip : AudioClip::LoadAll(folder)) {
      source.SetClip(clip);
      source.Play();
      EXPECT_GT(Level(0.2), 0.05) << clip->name;
    }
  }
  EXPECT_THAT(TakeLog(Log::Level::Error), testing::IsEmpty());
}

using SilentAudio = SceneTest;

TEST_F(SilentAudio, KeepsRealTimeWithoutADevice) {
  LoadScene("[{name: A, components: {AudioSource: {clip: Sounds/roll, playOnEnable: true}}}]");
  auto& source = Get<AudioSource>("A");
  // Playback follows real time, so a stopped game clock must not hold it up.
  Clock::SetScale(0);
  RunSeconds(1);
  source.Pause();
  RunSeconds(10);
  source.Play();
  RunSeconds(2.9);
  // The second before the pause and the 2.9 after it count, the ten in between do not. A little
  // later the clip ends and its time returns to 0.
  EXPECT_NEAR(source.Time(), 3.9, 0.02);
  RunSeconds(0.2);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0);
}

TEST_F(SilentAudio, ADamagedClipIsAnErrorThatNamesItsFile) {
  const std::string whole = AssetFiles::Read("resources/Sounds/win.ogg");
  assets.Write("resources/Test/cut.ogg", whole.substr(0, 2000));
  assets.Write("resources/Test/text.ogg", "not a sound");
  assets.Write("resources/Test/whole.ogg", whole);

  // The two damaged files are skipped with an error each, and loading goes on to the intact one. A
  // missing clip requested by name throws instead.
  EXPECT_EQ(AudioClip::LoadAll("Test").size(), 1);
  EXPECT_THAT(TakeLog(Log::Level::Error),
              ElementsAre(HasSubstr("Test/cut.ogg"), HasSubstr("Test/text.ogg")));
  EXPECT_THROW(AudioClip::Load("Test/missing"), DataError);
}

}  // namespace
