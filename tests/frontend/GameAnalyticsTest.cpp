/*
 * Drives scenes with counters and analytics components and compares the event lines they send with
 * the expected ones. A test loads a scene, raises a button or timer event or unlocks an
 * achievement, and then takes the events. Taking them also empties the record, which is why some
 * tests take once before the step they examine.
 */
#include "config/prefs/PlayerPrefsHelper.h"
#include "engine/core/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frontend/analytics/RaceCounterData.h"
#include "frontend/popups/UnlockWatch.h"
#include "race/clock/Timer.h"
#include "support/AnalyticsTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class GameAnalytics : public AnalyticsTest {
 protected:
  static void Click(const std::string& path) { Get<ui::Button>(path).onClick.Raise(); }
  static Asset<Achievement> Named(const std::string& id) {
    return Asset<Achievement>::Load("achievements/" + id);
  }
};

TEST_F(GameAnalytics, TheDaysCountStartsAgainAfterMidnight) {
  const auto counter = Asset<RaceCounterData>::Load("race/counter");
  for (const auto& [day, total, today] : {std::tuple{1, 1, 1}, {1, 2, 2}, {2, 3, 1}}) {
    // The shift is the gap between local time and noon of the wanted day, so the result depends
    // neither on the time zone nor on when the test runs.
    Clock::SetNow(Clock::Now() + (DateTime({2030, 5, day, 12}) - DateTime::LocalNow()));
    LoadScene("[{name: C, components: {RaceCounter: {data: race/counter}}}]");
    EXPECT_EQ(counter->TotalRaces(), total);
    EXPECT_EQ(counter->CalculateTodayRaces(), today);
  }
}

TEST_F(GameAnalytics, EachNewAchievementIsReportedAndShownOnceInTurn) {
  // Unlocked before the scene exists, so neither an event nor an icon may come of it.
  Named("first_strike")->Unlock();
  LoadScene(R"(
    - name: PopUp
      components:
        Button:
        Image:
        TweenAnimation: {playOnEnable: false, steps: [{property: Alpha, to: 0, duration: 2}]}
        InGameAchieveUnlockPopUp:
          {unlockAnimation: ., closeButton: ., achievementIcon: ., achievements: achievements/*}
        AchieveUnlockAnalytics: {eventName: unlock, raceData: race/counter, achievements: achievements/*})");
  const auto shown = [] { return Get<ui::Image>("PopUp").GetSprite(); };
  Click("PopUp");
  Named("brawler")->ResetAchievement();
  EXPECT_FALSE(shown());

  // The second unlock of legend is no longer new, so four calls give three events and three icons.
  for (const char* id : {"legend", "champion", "legend", "brawler"}) Named(id)->Unlock();
  const auto event = [](const char* id) {
    return "unlock achievement=" + Named(id)->AchievementName() + " total_game_index=0";
  };
  EXPECT_THAT(TakeEvents(), ElementsAre(event("legend"), event("champion"), event("brawler")));
  EXPECT_EQ(shown(), Named("legend")->Icon());
  // Just past the 2 s of the animation, so the next icon in the queue has its turn.
  RunSeconds(2.1);
  EXPECT_EQ(shown(), Named("champion")->Icon());
  Click("PopUp");
  RunSeconds(5);
  EXPECT_EQ(shown(), Named("brawler")->Icon());
}

TEST_F(GameAnalytics, AClosedWindowReportsTheOneLeftOpenEvenWhenItsSceneIsGone) {
  LoadScene(R"(
    - {name: Shop}
    - {name: Awards}
    - name: Close
      components:
        Button:
        TrackLastWindow: {windows: {shop: /Shop, achievements: /Awards}}
        ButtonSendAnalyticsByCloseWindow: {eventName: close, windowTrack: .})");
  Click("Close");
  RunSeconds(0.2);
  Click("Close");
  // The window is hidden after the click and the report still says shop, so the open window is
  // looked up when the delay ends, not at the click. The last report has an empty ID because both
  // windows are gone by then.
  ObjectAt("Awards").SetActive(false);
  RunSeconds(0.2);
  Click("Close");
  LoadScene("[]");
  RunSeconds(0.2);
  EXPECT_THAT(TakeEvents(), ElementsAre("close ID=achievements", "close ID=shop", "close ID="));
}

TEST_F(GameAnalytics, TheRaceStartNamesTheChosenCharacterOrElseTheFirst) {
  // Number 4 belongs to no character, so the first one, Kai, is named.
  for (const auto& [stored, name] : {std::pair{1, "Mia"}, {3, "Zoe"}, {4, "Kai"}}) {
    PlayerPrefsHelper::SetInt("PlayerAvatar", stored);
    LoadScene("[{name: Race, template: race/rig}]");
    TakeEvents();
    Get<Timer>("//Director").onRaceStarted.Raise();
    EXPECT_THAT(TakeEvents(),
                ElementsAre(testing::StartsWith(std::string("race_start character=") + name)));
  }
}

TEST_F(GameAnalytics, AnUnreadableChoiceIsLoggedAndNotReported) {
  for (const char* key : {"GameMode", "PlayerAvatar"}) {
    PlayerPrefsHelper::SetString(key, "fast");
    LoadScene("[{name: Race, template: race/rig}]");
    TakeEvents();
    TakeLog(Log::Level::Exception);
    Get<Timer>("//Director").onRaceStarted.Raise();
    EXPECT_THAT(TakeEvents(), IsEmpty()) << key;
    EXPECT_THAT(TakeLog(Log::Level::Exception), Not(IsEmpty())) << key;
    // Otherwise the bad GameMode would still be stored when PlayerAvatar is tried, and that case
    // would prove nothing.
    PlayerPrefsHelper::DeleteKey(key);
  }
}

TEST_F(GameAnalytics, TheCharacterShownIsTheFirstActiveOne) {
  // Mia and Rex are both active, and the order of the characters list decides for Mia. The result
  // is the key in that list, mia, not the name of the object.
  LoadScene(R"(
    - {name: Kai, active: false}
    - {name: Mia}
    - {name: Rex, components: {SelectedCharacterDetector: {characters: {kai: /Kai, mia: /Mia, rex: .}}}})");
  Node state;
  Fields::Show(state, [](Fields& field) { Get<Component>("Rex").Describe(field); });
  EXPECT_EQ(state.Find("selected")->text, "mia");
}

TEST_F(GameAnalytics, AVoteWithoutAnOptionSendsNothing) {
  // The toggle of the single option is off, so the confirmed vote carries no option.
  LoadScene(R"(
    - {name: Option, components: {Toggle: , VoteObject: {analitycsValue: tracks}}}
    - name: Poll
      components:
        Button:
        VoteResultReceiver: {comfirmButton: ., voteWindow: /Option, voteObjects: [/Option]}
        VoteAnalytics: {eventName: vote, voteResultReceiver: .})");
  Click("Poll");
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

}  // namespace
