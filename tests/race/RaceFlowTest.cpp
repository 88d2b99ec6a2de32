/*
 * Runs races inside the test's own process, frame by frame, and checks their course from the
 * countdown to the stored result. Tests load or start a race, move racers straight to where they
 * are needed, let simulated time pass and then read components, texts and preferences. The finish
 * reports its outcome through events, while the race clock supplies the time for medals and
 * records.
 */
#include <gmock/gmock.h>

#include <set>

#include "config/prefs/PlayerPrefsHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "race/boards/BoardView.h"
#include "race/clock/Extentions.h"
#include "race/clock/Timer.h"
#include "race/flow/EndGameController.h"
#include "race/flow/FirstGameController.h"
#include "race/places/ProvNumbers.h"
#include "support/RaceTest.h"

namespace {

using testing::ElementsAre;

class RaceFlowTest : public RaceTest {
 protected:
  static Timer& RaceClock() { return Get<Timer>("//Director"); }
  static EndGameController& Finish() { return Get<EndGameController>("Race/Track/Finish"); }

  // Keeps the events in the order they come, so a test can check order and number at once. It must
  // be called after the race is loaded, since it subscribes to that race's finish.
  void RecordEndEvents() {
    Finish().onEndGame.Subscribe([this] { events.push_back("end"); }).Keep();
    Finish().onWin.Subscribe([this] { events.push_back("win"); }).Keep();
    Finish().onLose.Subscribe([this] { events.push_back("lose"); }).Keep();
  }

  std::vector<std::string> events;
};

TEST_F(RaceFlowTest, TheCountdownHoldsEverybodyAndAPauseHoldsTheCountdown) {
  LoadRace(GameMode::SprintRace);
  const auto& setUp = *FirstGameController::Instance;
  // A set drops equal values, so four entries mean that no two racers share a starting slot.
  std::set<float> slots{PositionOf(Player()).x};
  for (int bot : {1, 2, 3}) slots.insert(PositionOf(Bot(bot)).x);
  EXPECT_EQ(slots.size(), 4u);
  const Vec3 grid = PositionOf(Bot(1));

  TapKey("Escape");
  // The pause is longer than the whole countdown, so "3" can only come first if the countdown
  // stood still.
  RunSeconds(20);
  TapKey("Escape");
  std::vector<std::string> shown;
  for (int second = 0; second < 4; ++second) {
    RunSeconds(1);
    shown.push_back(Get<ui::Text>("//Countdown").GetText());
  }
  EXPECT_THAT(shown, ElementsAre("3", "2", "1", "GO"));
  EXPECT_EQ(PositionOf(Bot(1)), grid);
  EXPECT_FALSE(setUp._start);

  // Counted from the start of the countdown, attacks are still barred at 7.8 seconds and allowed
  // at 9.8, while the early protection ends by 10.2.
  RunSeconds(3.8);
  EXPECT_GT(PositionOf(Bot(1)).z, grid.z + 10);
  EXPECT_FALSE(setUp.CanAttack);
  RunSeconds(2);
  EXPECT_TRUE(setUp.CanAttack && setUp._noDead);
  RunSeconds(0.4);
  EXPECT_FALSE(setUp._noDead);
}

TEST_F(RaceFlowTest, AloneThePlayerHasNoRivalsPlaceOrAttack) {
  StartRace(GameMode::SoloSprintRace);
  EXPECT_FALSE(Bot(1).Object().IsActive());
  EXPECT_FALSE(ObjectAt("//PlayerPlace").IsActive());
  EXPECT_FALSE(ObjectAt("//AttackButton").IsActive());
  EXPECT_NEAR(PositionOf(Player()).x, ObjectAt("//Grid/4").transform.Position().x, 0.01);

  // The key must do nothing here: an accepted attack would leave the button disabled.
  TapKey("Space");
  RunFrames(3);
  EXPECT_TRUE(Get<ui::Button>("//AttackButton").Interactable());
}

TEST_F(RaceFlowTest, StoredChoicesPickRiderAndBoardAndOnesThatNameNothingAreReadAsTheFirst) {
  const auto choose = [this](int index) {
    for (const char* key : {"PlayerAvatar", "PlayerBoard", "Weapon"}) {
      PlayerPrefsHelper::SetInt(key, index);
    }
    LoadRace(GameMode::SprintRace);
  };

  choose(2);
  EXPECT_TRUE(ObjectAt("Race/Player/Look/Riders/Rex").IsActive());
  EXPECT_EQ(Player().GetComponent<BoardView>().Board->BoardName(), "dropdeck");

  // No rider, board or weapon has the index 77, so each choice must fall back to its first entry.
  choose(77);
  EXPECT_TRUE(ObjectAt("Race/Player/Look/Riders/Kai").IsActive());
  EXPECT_EQ(Player().GetComponent<BoardView>().Board->BoardName(), "cruiser");
  EXPECT_TRUE(FindByPath("//Holster/Bat", ObjectAt("Race/Player/Look/Riders/Kai"))->IsActive());
}

TEST_F(RaceFlowTest, TheFirstAcrossTheLineDecidesAndTimeSlowsThenStops) {
  StartRace(GameMode::SprintRace);
  RecordEndEvents();
  PlaceAtFinish(Bot(2));
  RunSeconds(0.5);
  EXPECT_EQ(Clock::Scale(), 0.5);

  // The bot is moved off and the player put on the line, but the race is already decided: no
  // second "end" may come, and the player isn't marked as finished.
  PlaceAt(Bot(2), 3);
  PlaceAtFinish(Player());
  // The pause key must not replace the panel of the lost race, nor hold up the stop of time that
  // follows.
  TapKey("Escape");
  RunSeconds(3.3);
  EXPECT_THAT(events, ElementsAre("end", "lose"));
  EXPECT_FALSE(Player()._finish);
  EXPECT_EQ(UIGameMenu::Instance->State(), MenuState::Loss);
  EXPECT_EQ(Clock::Scale(), 0.5);
  RunSeconds(0.4);
  EXPECT_EQ(Clock::Scale(), 0);
  EXPECT_EQ(RaceClock().recordTime(), 0);
}

TEST_F(RaceFlowTest, AfterTheFinishTheBoardComesToRestAndStaysAndIsSilent) {
  StartRace(GameMode::SoloSprintRace);
  RunSeconds(1);
  EXPECT_TRUE(Player().GetComponent<audio::AudioSource>().IsPlaying());
  RecordEndEvents();
  PlaceAtFinish(Player());
  // Crossing the line at speed makes the board's coming to rest a real test, as it has to brake
  // first.
  BodyOf(Player()).velocity = Player().GetTransform().Forward() * 24.f;

  RunSeconds(1.4);
  const Vec3 rest = PositionOf(Player());
  RunSeconds(2.5);
  EXPECT_THAT(events, ElementsAre("end", "win"));
  EXPECT_LT(glm::distance(PositionOf(Player()), rest), 0.02);
  EXPECT_FALSE(Player().GetComponent<audio::AudioSource>().IsPlaying());
}

TEST_F(RaceFlowTest, APauseInTheFrameOfATickDoesNotEndTheClock) {
  StartRace(GameMode::SoloSprintRace);
  // Stops right after the clock has reached 1. One frame less than a second later it still reads
  // 1, so the frame of the key press is the very one in which it turns to 2.
  RunUntil([] { return RaceClock()._timerOfPlay == 1; }, 2);
  RunFrames(framesPerSecond - 1);
  ASSERT_EQ(RaceClock()._timerOfPlay, 1);
  TapKey("Escape");
  ASSERT_EQ(RaceClock()._timerOfPlay, 2);

  RunSeconds(3);
  TapKey("Escape");
  // After the pause, 2.5 seconds bring two more ticks, from 2 to 4. A clock that had died in the
  // pause would still show 0:02.
  RunSeconds(2.5);
  EXPECT_EQ(Get<ui::Text>("//ClockText").GetText(), "0:04");
}

TEST_F(RaceFlowTest, OnlyAFasterWinReplacesTheBestTimeAndItsMedal) {
  // The game's number and the mode are both part of the storage keys read below.
  PlayerPrefsHelper::SetInt("Game", 2);
  const struct {
    int time;
    Medals earned;
    bool isBest;
    float storedTime;
    // The rounds share their stored values, so order matters. The first win counts as best even
    // without a medal, 20 beats 200, an equal 20 is no improvement, and 75 changes nothing.
    Medals storedMedal;
  } wins[] = {
      {200, Medals::None, true, 200, Medals::None},
      {20, Medals::Gold, true, 20, Medals::Gold},
      {20, Medals::Gold, false, 20, Medals::Gold},
      {75, Medals::Bronze, false, 20, Medals::Gold},
  };
  for (const auto& win : wins) {
    SCOPED_TRACE(win.time);
    LoadRace(GameMode::SprintRace);
    // The mock checks at the end of each round that it was called exactly once. The subscription
    // is declared after it and so ends first, which means no event can reach a destroyed mock.
    testing::MockFunction<void(Medals, bool)> medalReceived;
    EXPECT_CALL(medalReceived, Call(win.earned, win.isBest));
    const Subscription listening =
        RaceClock().onMedalReceive.Subscribe(medalReceived.AsStdFunction());
    RaceClock()._timerOfPlay = static_cast<float>(win.time);
    Finish().Win();

    EXPECT_EQ(PlayerPrefsHelper::GetFloat("TimerOfGameGame2SprintRace"), win.storedTime);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("MedalGame2SprintRace"), static_cast<int>(win.storedMedal));
  }
}

TEST(RaceTimes, MedalsTakeAFifthLongerAmongTrafficAndAMissingOneCannotBeEarned) {
  // Silver is left out, so 48 falls through to Bronze. Among traffic the limits grow by a fifth:
  // 47 * 1.2 = 56.4 still lets 56 earn Gold but not 57, and 70 * 1.2 = 84 leaves 85 with nothing.
  const auto table =
      Fields::Read<TimeRequiered>(Node::Parse("medalTime: {Gold: 47, Bronze: 70}", "test"));
  const struct {
    int time;
    GameMode mode;
    Medals medal;
  } cases[] = {
      {47, GameMode::SprintRace, Medals::Gold},     {48, GameMode::SprintRace, Medals::Bronze},
      {71, GameMode::SoloSprintRace, Medals::None}, {56, GameMode::SoloCarRace, Medals::Gold},
      {57, GameMode::SoloCarRace, Medals::Bronze},  {85, GameMode::SoloCarRace, Medals::None},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(table.GetMedalFromTime(each.time, each.mode), each.medal) << each.time;
  }
  EXPECT_EQ(Extentions::ToTimeString(65), "01:05");
  EXPECT_EQ(Extentions::ToClockString(60), "1:00");
}

TEST_F(RaceFlowTest, PlacesFollowTheOrderOnTheRoad) {
  StartRace(GameMode::SprintRace);
  const std::vector<RacerControl*> racers{&Player(), &Bot(1), &Bot(2), &Bot(3)};
  int pairsCompared = 0;
  // The ranking falls half a second after the start, and then on every second.
  RunSeconds(1.5);
  for (int second = 0; second < 3; ++second) {
    RunSeconds(1);
    for (const RacerControl* a : racers) {
      for (const RacerControl* b : racers) {
        // Places are refreshed only once a second, so racers less than 3 apart may have swapped
        // since. A larger z means further along the road and must go with a smaller place.
        if (PositionOf(*a).z < PositionOf(*b).z + 3) continue;
        EXPECT_LT(a->GetComponent<ProvNumbers>().position, b->GetComponent<ProvNumbers>().position);
        ++pairsCompared;
      }
    }
  }
  // Makes sure that the field had spread out enough for the loop to compare anything.
  EXPECT_GT(pairsCompared, 5);
}

}  // namespace
