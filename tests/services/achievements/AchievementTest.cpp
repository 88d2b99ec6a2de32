/*
 * Checks how achievements follow the player's statistics: a statistic changes, the conditions
 * bound to it are compared again, and the achievement sets its flag, raises onUnlocked and stores
 * the flag in the prefs. The fixture's stats asset is the shared source that both shipped and
 * custom achievements watch, so tests steer them by setting values there. Conditions and their
 * comparers are also tried on their own, without an achievement around them.
 */
#include <fmt/core.h>

#include "config/prefs/PlayerPrefsHelper.h"
#include "engine/scene/AssetFiles.h"
#include "services/achievements/Achievement.h"
#include "support/SceneTest.h"

namespace {

using namespace ZeltDev::Mechanics::AchievementsManager;
using enum ComparableOperatorType;
using ZeltDev::Mechanics::Statistics::SerializedProperty;
using ZeltDev::Mechanics::Statistics::TypeVariant;
using ZeltDev::Mechanics::Statistics::ViewModel;

class Achievements : public SceneTest {
 protected:
  static Asset<Achievement> Shipped(const std::string& id) {
    return Asset<Achievement>::Load("achievements/" + id);
  }

  /// An achievement over the shipped statistics: more than 1 of `key`, and a first place.
  static Asset<Achievement> Custom(const std::string& fields, const std::string& key) {
    // Built as text so that the conditions pass through the same field reader as data files. The
    // second condition names no operator and so relies on the default, which is equality. The
    // doubled braces are fmt escapes.
    return Fields::Read<Asset<Achievement>>(Node::Parse(fmt::format(R"(
Achievement:
  {}
  unlockConditions:
    - targetViewModel: statistics/player
      selectedComparableOperator: IsHigherThan
      targetComparableProperty: {{key: {}, typeVariant: Integer, value: 1}}
    - targetViewModel: statistics/player
      targetComparableProperty: {{key: firstPlace, value: True}})",
                                                                    fields, key),
                                                        "test"));
  }

  const Asset<ViewModel> stats = Asset<ViewModel>::Load("statistics/player");
};

TEST(Comparers, CompareByTypeAndOperator) {
  using enum TypeVariant;
  const struct {
    TypeVariant type;
    const char* left;
    ComparableOperatorType comparison;
    const char* right;
    bool holds;
  } cases[] = {
      {Integer, "10", IsHigherThan, "9", true},       {Integer, "9", IsHigherThan, "9", false},
      {Integer, "8", IsLowerThan, "9", true},         {Integer, "9", IsNotEqualTo, "9", false},
      {Float, "1.0000005", IsEqualTo, "1", true},     {Float, "1.00001", IsEqualTo, "1", false},
      {Boolean, "True", IsNotEqualTo, "False", true}, {Boolean, "True", IsHigherThan, "True", true},
  };
  for (const auto& each : cases) {
    SerializedProperty left("a", each.type);
    SerializedProperty right("a", each.type);
    left.SetValue(each.left);
    right.SetValue(each.right);
    const auto comparer = Condition().GetComparerFor(each.type);
    comparer->TrySetComparableOperatorType(each.comparison);
    EXPECT_EQ(comparer->Compare(left.TargetTypedProperty(), right.TargetTypedProperty()),
              each.holds)
        << each.left << " " << EnumName(each.comparison) << " " << each.right;
  }
}

TEST_F(Achievements, UnlockOnceAtTheirThresholdAndStoreIt) {
  const auto brawler = Shipped("brawler");
  int events = 0;
  const Subscription watching = brawler->onUnlocked.Subscribe([&] { ++events; });
  for (int knockouts = 1; knockouts <= 12; ++knockouts) {
    stats->GetInteger("knockouts")->SetValue(knockouts);
    // Unlocked from the tenth knockout on. Counts 11 and 12 meet the condition again but must
    // raise no further event, which the count of 1 below verifies.
    EXPECT_EQ(brawler->IsUnlocked(), knockouts >= 10);
  }
  EXPECT_EQ(events, 1);
  EXPECT_EQ(PlayerPrefsHelper::GetInt("brawler.isUnlocked"), 1);

  brawler->ResetAchievement();
  // A reset raises onUnlocked too, so a listener can't take the event alone as proof of an unlock.
  // The flag stays false afterwards even though knockouts still stands at 12.
  EXPECT_EQ(events, 2);
  EXPECT_FALSE(brawler->RestoreUnlockedState());
}

TEST_F(Achievements, LoadingRestoresTheFlagButUnlocksNothing) {
  // Written before the asset is loaded, because loading is what reads the stored flag.
  PlayerPrefsHelper::SetInt("champion.isUnlocked", 1);
  stats->GetInteger("knockouts")->SetValue(1);
  EXPECT_TRUE(Shipped("champion")->IsUnlocked());
  EXPECT_FALSE(Shipped("first_strike")->IsUnlocked());
  // With the statistic at 1 the freshly loaded achievement is still locked; it takes a change
  // after loading, here from 1 to 2, to unlock it.
  stats->GetInteger("knockouts")->SetValue(2);
  EXPECT_TRUE(Shipped("first_strike")->IsUnlocked());
}

TEST_F(Achievements, TheRuleJoinsTheConditionsAndAnUnknownKeyNeverHolds) {
  // Without a conditionRule both conditions must hold; with OnceTrue one is enough. The key "typo"
  // matches no statistic, so that condition stays unmet whatever the values are.
  const auto all = Custom("uniqueId: all", "knockouts");
  const auto unbound = Custom("uniqueId: unbound", "typo");
  const auto anyWithoutId = Custom("conditionRule: OnceTrue", "knockouts");

  stats->GetInteger("knockouts")->SetValue(2);
  EXPECT_FALSE(all->IsUnlocked());
  EXPECT_TRUE(anyWithoutId->IsUnlocked());
  // The achievement without a uniqueId has no key to be stored under: it still unlocks in memory,
  // but saving it logs this error.
  EXPECT_THAT(TakeLog(Log::Level::Error),
              testing::ElementsAre(testing::EndsWith("' wasn't saved! Set 'uniqueId' field.")));

  stats->GetBoolean("firstPlace")->SetValue(true);
  EXPECT_TRUE(all->IsUnlocked());
  EXPECT_FALSE(unbound->IsUnlocked());
}

TEST_F(Achievements, AnAuthoredConditionCyclesThroughItsOperatorsAndLetsGo) {
  Condition condition;
  condition.BindViewModel(stats).BindViewModelPropertyContainer({"Won", stats->Find("firstPlace")});
  EXPECT_TRUE(condition.IsPerformed());
  // The default operator is equality, which holds at first. One step inverts the result and the
  // second returns to IsEqualTo, so a Boolean property cycles through two operators.
  EXPECT_FALSE(condition.SelectNextComparableOperatorType().IsPerformed());
  EXPECT_EQ(condition.SelectNextComparableOperatorType().SelectedComparableOperatorType(),
            IsEqualTo);

  condition.UnbindViewModel();
  // Ends on the value that fulfilled the condition before. It still isn't performed, because an
  // unbound condition no longer follows the statistic.
  stats->GetBoolean("firstPlace")->SetValue(true);
  stats->GetBoolean("firstPlace")->SetValue(false);
  EXPECT_FALSE(condition.IsPerformed());
}

TEST_F(Achievements, EveryShippedOneStartsLockedAndCanBeEarned) {
  std::vector<Asset<Achievement>> shipped;
  for (const Node& entry : AssetFiles::ReadYaml("data/achievements.yaml").Members()) {
    // Loads, keeps and checks in one expression, since emplace_back returns the new element.
    // Keeping the assets lets the second half test the same objects.
    EXPECT_FALSE(shipped.emplace_back(Shipped(entry.key))->IsAllConditionsPerformedWithRule());
  }
  // These values have to satisfy every entry of the data file. An achievement with a higher
  // threshold or on another statistic fails below until its value is added here.
  stats->SetRawData({{"knockouts", "30"},
                     {"goldMedals", "10"},
                     {"nearMisses", "30"},
                     {"firstPlace", "True"},
                     {"zoneHeld", "True"}});
  for (const auto& each : shipped) EXPECT_TRUE(each->RestoreUnlockedState()) << each.Name();
}

}  // namespace
