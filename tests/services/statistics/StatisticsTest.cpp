/*
 * Checks a set of typed statistics from its data asset to the player prefs and back. The fixture
 * writes three assets and loads the good one. Tests then change values directly, or load a scene
 * whose handler copies them to and from PlayerPrefs as text. Entering the scene reads the prefs
 * and leaving it writes them, so prefs must be set before the scene is loaded.
 */
#include <limits>

#include "config/prefs/PlayerPrefsHelper.h"
#include "engine/input/Feed.h"
#include "engine/platform/Culture.h"
#include "services/statistics/ViewModel.h"
#include "support/SceneTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ZeltDev::Mechanics::Statistics::ViewModel;

class Statistics : public SceneTest {
 protected:
  Statistics() {
    assets.Write("data/test.yaml", R"(
stats:
  ViewModel:
    serializedProperties:
      - {key: killCount, typeVariant: Integer}
      - {key: deathCount, typeVariant: Integer, value: 3}
      - {key: won, typeVariant: Boolean}
      - {key: distance, typeVariant: Float}
repeated: {ViewModel: {serializedProperties: [{key: a}, {key: a}]}}
mistyped: {ViewModel: {serializedProperties: [{key: a, typeVariant: Integer, value: many}]}})");
    // The repeated and mistyped assets are loaded only inside the test that expects them to fail.
    stats = Asset<ViewModel>::Load("test/stats");
  }

  void LoadSceneWithHandler() {
    LoadScene(R"(
- name: Statistics
  template: services/statistics
  components: {PlayerPrefsSaveLoadHandler: {targetViewModel: test/stats}})");
  }

  Asset<ViewModel> stats;
};

TEST_F(Statistics, OnlyARealChangeIsAnnounced) {
  std::vector<int> seen;
  auto& deaths = *stats->GetInteger("deathCount");
  const Subscription watching = deaths.onValueChanged.Subscribe([&](int n) { seen.push_back(n); });
  // The asset starts deathCount at 3, so setting 3 is silent and only 4 is heard.
  deaths.SetValue(3);
  deaths.SetValue(4);
  EXPECT_THAT(seen, ElementsAre(4));
}

TEST_F(Statistics, WrongKeysAndTypesAreRefused) {
  // Keys are case-sensitive: an unknown one gives null, while a known one asked for as the wrong
  // type throws.
  EXPECT_EQ(stats->GetInteger("KillCount"), nullptr);
  EXPECT_THROW(stats->GetFloat("killCount"), std::invalid_argument);
  EXPECT_THROW(Asset<ViewModel>::Load("test/repeated")->GetRawData(), std::invalid_argument);
  EXPECT_THROW(Asset<ViewModel>::Load("test/mistyped"), DataError);
}

TEST_F(Statistics, AreSavedWhenTheSceneIsLeft) {
  // German writes a decimal comma, which is why 2.5 is expected as "2,5" below.
  Culture::Select("de_DE");
  LoadSceneWithHandler();
  stats->GetFloat("distance")->SetValue(2.5f);
  EXPECT_FALSE(PlayerPrefsHelper::HasKey("distance"));

  LoadScene("[]", "Next");
  EXPECT_EQ(PlayerPrefsHelper::GetString("distance"), "2,5");
  // Values nobody touched are saved too, with their defaults.
  EXPECT_EQ(PlayerPrefsHelper::GetString("won"), "False");
  EXPECT_EQ(PlayerPrefsHelper::GetString("killCount"), "0");
}

TEST_F(Statistics, ADamagedEntryCostsOnlyItselfAndAChangeOfLocaleNothing) {
  Culture::Select("en_US");
  PlayerPrefsHelper::SetString("deathCount", "lots");
  PlayerPrefsHelper::SetString("won", " TRUE ");
  PlayerPrefsHelper::SetString("distance", "2,5");
  LoadSceneWithHandler();

  // The unreadable deathCount logs one error and keeps the asset's 3; the entries after it are
  // still read.
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("deathCount")));
  EXPECT_EQ(stats->GetInteger("killCount")->Value(), 0);
  EXPECT_EQ(stats->GetInteger("deathCount")->Value(), 3);
  EXPECT_TRUE(stats->GetBoolean("won")->Value());
  EXPECT_EQ(stats->GetFloat("distance")->Value(), 2.5f);
}

TEST_F(Statistics, TheDevelopmentSetterCountsPressesUpToTheLimitOfAnInt) {
  LoadScene("[{name: Setter, components: {PropertySetter: {targetStats: test/stats}}}]");
  RunFrames();
  input::FeedDown({1, 1});
  RunFrames(3);
  EXPECT_THAT(TakeLog(Log::Level::Info),
              ElementsAre("Property with key killCount is updated. Current value: 1"));

  stats->GetInteger("killCount")->SetValue(std::numeric_limits<int>::max());
  // Without the release, the second FeedDown would not be a new press. At the maximum the press is
  // still logged, but the value stays instead of wrapping round.
  input::FeedUp();
  RunFrames();
  input::FeedDown({1, 1});
  RunFrames(3);
  EXPECT_THAT(TakeLog(Log::Level::Info),
              ElementsAre("Property with key killCount is updated. Current value: 2147483647"));
}

}  // namespace
