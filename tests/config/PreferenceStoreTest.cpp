/*
 * Checks the preference store against the plain Settings beneath it, reading and writing both
 * sides directly. PlayerPrefsHelper scrambles names and values with the device's id, takes over
 * plain entries when it reads them, and keeps rotations unscrambled. Saved wraps the same reads so
 * that bad data ends in a logged fallback instead of an exception.
 */
#include "config/prefs/PlayerPrefsHelper.h"
#include "config/prefs/SavedValues.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "support/SceneTest.h"

using GameDev::Store::PrefsHelper::B64X;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

using PreferenceStore = SceneTest;

TEST_F(PreferenceStore, KeepsTheSavedFormatAndIsBoundToTheDevice) {
  Device::Current().id = "key";
  PlayerPrefsHelper::SetInt("coins", -120);
  // Name and value are fixed literals because entries already saved on a device must stay
  // readable. A change to the scrambling fails here even if it still round-trips.
  EXPECT_EQ(Settings::GetString("CAoQBRY="), "RlRLWw==");

  Device::Current().id = "another";
  // The id is part of the scrambled name, so under another id the entry is simply not found and
  // the default applies.
  EXPECT_FALSE(PlayerPrefsHelper::HasKey("coins"));
  EXPECT_EQ(PlayerPrefsHelper::GetInt("coins", 5), 5);
  EXPECT_EQ(B64X::Decode(B64X::Encode("привет")), "привет");
}

TEST_F(PreferenceStore, APlainEntryReplacesTheScrambledOneWhenRead) {
  PlayerPrefsHelper::SetInt("level", 3);
  Settings::SetInt("level", 12);
  EXPECT_TRUE(PlayerPrefsHelper::HasKey("level"));
  // Asking for the key leaves the plain entry in place; the read below moves it.
  EXPECT_TRUE(Settings::Has("level"));

  // The plain 12 wins over the scrambled 3, is stored scrambled in its place and is then removed.
  EXPECT_EQ(PlayerPrefsHelper::GetInt("level"), 12);
  EXPECT_FALSE(Settings::Has("level"));
  EXPECT_EQ(PlayerPrefsHelper::GetString("level"), "12");
  PlayerPrefsHelper::DeleteKey("level");
  EXPECT_FALSE(PlayerPrefsHelper::HasKey("level"));
}

TEST_F(PreferenceStore, AFloatSurvivesAChangeOfLanguage) {
  Culture::Select("de_DE");
  PlayerPrefsHelper::SetFloat("time", 12.5f);
  // The number is written with the decimal comma of the selected culture, yet must still be read
  // under one that uses a point.
  EXPECT_EQ(PlayerPrefsHelper::GetString("time"), "12,5");
  Culture::Select("en_US");
  EXPECT_EQ(PlayerPrefsHelper::GetFloat("time"), 12.5f);
}

TEST_F(PreferenceStore, RotationsArePlainEntriesPerComponent) {
  const Quat turned = FromEuler({10, 20, 30});
  EXPECT_EQ(PlayerPrefsHelper::GetQuaternion("pose"), kNoRotation);
  PlayerPrefsHelper::SetQuaternion("pose", turned);
  EXPECT_EQ(PlayerPrefsHelper::GetQuaternion("pose"), turned);
  EXPECT_EQ(Settings::GetFloat("pose.w"), turned.w);
  EXPECT_FALSE(PlayerPrefsHelper::HasKey("pose"));
}

TEST_F(PreferenceStore, AnUnreadableEntryFailsTheStoreButNotTheSharedReads) {
  PlayerPrefsHelper::SetString("letters", "x");
  PlayerPrefsHelper::SetFloat("fraction", 1.5f);
  // The name is scrambled properly so that the store finds the entry; only its value is
  // unreadable.
  Settings::SetString(B64X::Encrypt("garbled", Device::Current().id), "not base64!");
  for (const char* key : {"letters", "fraction", "garbled"}) {
    EXPECT_ANY_THROW(PlayerPrefsHelper::GetInt(key, 7));
    EXPECT_EQ(Saved::Int(key, 7), 7);
    EXPECT_THAT(TakeLog(Log::Level::Exception), ElementsAre(HasSubstr(key)));
  }

  // With three choices the valid indices are 0 to 2. Both 3 and -1 fall back to 0 and log one
  // error each, hence two in all.
  for (const auto& [stored, read] : {std::pair{2, 2}, {3, 0}, {-1, 0}}) {
    PlayerPrefsHelper::SetInt("choice", stored);
    EXPECT_EQ(Saved::Index("choice", 3), read);
  }
  EXPECT_THAT(TakeLog(Log::Level::Error), SizeIs(2));
}

}  // namespace
