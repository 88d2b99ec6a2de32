// The shipped game from the menu into a race and out again, by clicks and keys alone.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "support/MenuTour.h"
#include "support/RaceTour.h"

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// Each test drives one game process on its own data folder. Calling Launch() again swaps the
// process but keeps the folder, which is how a test sees what the game has stored.
class Racing : public testing::Test {
 protected:
  Racing() { Launch(); }
  // Runs after every test here and in the derived fixture, so a logged exception fails a test
  // whose own expectations all held.
  void TearDown() override { EXPECT_THAT(game->LogLines("exception"), IsEmpty()); }

  // emplace() destroys a process that is still there before it starts the next, so two never work
  // on the same folder at once. The fixed seed gives each launch the same starting point.
  void Launch() {
    game.emplace(data, std::vector<std::string>{"--seed", "1"});
    game->Do("until-scene Menu 20");
    game->Do("run 1");
  }

  // A widget that isn't found comes back as null, and at() then throws, so a missing text fails
  // the test instead of passing as an empty one.
  std::string Text(const std::string& pathEnd) { return game->Widget(pathEnd).at("text"); }

  /// The seconds of a text that ends in "mm:ss".
  int Seconds(const std::string& pathEnd) {
    // Reads one digit before the last colon and the number after it: "01:05" gives "1:05" and
    // "05", so 1 * 60 + 5 = 65. Times must therefore stay below ten minutes.
    const std::string text = Text(pathEnd);
    const size_t colon = text.rfind(':');
    return std::stoi(text.substr(colon - 1)) * 60 + std::stoi(text.substr(colon + 1));
  }

  /// The medal that the targets on the win panel promise for that time.
  std::string MedalFor(int seconds) {
    // Goes from the strictest target to the mildest, and a time equal to a target still earns that
    // medal. The win panel must be showing, as the targets are read from its texts.
    for (const std::string medal : {"Gold", "Silver", "Bronze"}) {
      if (seconds <= Seconds("Times/MedalTargets/" + medal + "/Time")) return medal;
    }
    return "None";
  }

  // A path that names no image gives false just as a hidden image does, so an expectation of false
  // says nothing about whether the path exists.
  bool ShowsPicture(const std::string& pathEnd) {
    return std::ranges::any_of(game->Do("find Image")["objects"], [&](const json& image) {
      return image["active"] == true && image["path"].get<std::string>().ends_with(pathEnd);
    });
  }

  // Declared before the process so that it is destroyed after it: the folder outlives the game
  // that writes to it.
  TempFolder data;
  std::optional<GameProcess> game;
};

TEST_F(Racing, AWinShowsTimeAndMedalWhichOutlastASlowerRideAndTheLaunch) {
  EnterRace(*game, "TimeTrial");
  RideToTheEnd(*game);
  const int best = Seconds("ResultTime");
  const std::string medal = MedalFor(best);
  EXPECT_THAT(best, testing::AllOf(testing::Ge(50), testing::Le(80)));
  EXPECT_EQ(Seconds("RecordTime"), best);
  // The medal's name becomes part of the picture paths below, so the test can't go on without one.
  ASSERT_NE(medal, "None");
  EXPECT_TRUE(ShowsPicture(medal + "Medal/Medal"));

  LeaveRace(*game, "Restart");
  // Holding the key for the first 40 seconds spoils the second ride, so that it ends more than 20
  // seconds behind the first and must leave the record alone.
  game->Do("key Down down");
  game->Do("run 40");
  game->Do("key Down up");
  RideToTheEnd(*game);
  EXPECT_GT(Seconds("ResultTime"), best + 20);
  EXPECT_EQ(Seconds("RecordTime"), best);
  EXPECT_TRUE(ShowsPicture("NoMedal/Icon"));
  EXPECT_FALSE(ShowsPicture(medal + "Medal/Medal"));

  // The new process knows the record only from the data folder. The other mode was never ridden
  // and must still show no medal, so results are kept apart by mode.
  Launch();
  ClickAndSettle(*game, "//Home/Actions/Race");
  ClickAndSettle(*game, "//TrackScreen/Select");
  EXPECT_EQ(Seconds("TimeTrial/Best/Time"), best);
  EXPECT_TRUE(ShowsPicture("TimeTrial/Best/Medal/" + medal));
  EXPECT_TRUE(ShowsPicture("Traffic/Best/Medal/None"));
}

TEST_F(Racing, TheOnScreenButtonsRideTheBoard) {
  EnterRace(*game, "Rivals");
  EXPECT_EQ(Text("Countdown"), "3");
  game->Do("run 5");
  EXPECT_TRUE(game->Widget("Countdown").is_null());

  // Multiplying by the sign lets one comparison serve both directions: an "h" of -0.5 under the
  // left button becomes 0.5, while a push the wrong way turns negative and fails.
  for (const auto& [button, input, sign] : {std::tuple{"//LeftButton", "h", -1},
                                            {"//RightButton", "h", 1},
                                            {"//BrakeButton", "v", -1}}) {
    game->Do(fmt::format("press {}", button));
    game->Do("run 0.3");
    EXPECT_GT(game->FieldsOf("CarUserControl")[input].get<double>() * sign, 0.03) << button;
    game->Do("release");
    // The left and right buttons drive the same field, so the push of one gets time to fade before
    // the next is pressed.
    game->Do("run 0.5");
  }
  for (const char* held : {"_left", "_right", "_brake"}) {
    EXPECT_EQ(game->FieldsOf("CarUserControl")[held], false) << held;
  }
  for (const std::string button : {"AttackButton", "RespawnButton"}) {
    // The button may not be usable yet, so the ride goes on until it is. The click must then
    // disable it, which shows that the press was taken.
    ASSERT_TRUE(RideUntil(*game, [&] { return game->Widget(button)["interactable"] == true; }));
    game->Do("click //" + button);
    EXPECT_EQ(game->Widget(button)["interactable"], false) << button;
    const json shots = game->FieldsOf("AudioSource", "SoundPlayer")["oneShots"];
    EXPECT_TRUE(std::ranges::any_of(shots, [](const json& shot) {
      return shot["clip"] == "Sounds/tap";
    })) << button;
  }
}

TEST_F(Racing, APauseHoldsTheClockAndIsReportedAsAScreen) {
  EnterRace(*game, "TimeTrial");
  // After 7.8 seconds, countdown included, the clock reads 0:03. One more second of racing makes
  // it 0:04, whereas a clock running through the pause would be about ten seconds further.
  game->Do("run 7.8");
  EXPECT_EQ(game->TakeEvents("Show_Screen").back(), "Show_Screen Screen_Name=race");
  EXPECT_EQ(Text("ClockText"), "0:03");
  PauseRace(*game);
  game->Do("run 10");
  game->Do("click //Resume");
  game->Do("run 1");
  EXPECT_EQ(Text("ClockText"), "0:04");
  // Taking events also removes them, so this list holds only what came after the earlier take.
  // Resuming must not report the race screen a second time.
  EXPECT_THAT(game->TakeEvents(), ElementsAre("Show_Screen Screen_Name=pause"));
}

TEST_F(Racing, EachSidesSignFollowsTheCarsOfThatSide) {
  EnterRace(*game, "Traffic");
  EXPECT_TRUE(game->Widget("AttackButton").is_null());
  std::set<std::pair<bool, bool>> seen;
  game->Do("autopilot on");
  // Each sample compares both signs with the state of their sides. The ride ends once each sign
  // has been lit alone, as samples with both lit or both dark couldn't reveal swapped sides.
  EXPECT_TRUE(RideUntil(*game, [&] {
    const std::pair lit{ShowsPicture("LeftDanger/Sign"), ShowsPicture("RightDanger/Sign")};
    EXPECT_EQ(game->FieldsOf("CarDistanceCalculating", "Left")["isCarNear"], lit.first);
    EXPECT_EQ(game->FieldsOf("CarDistanceCalculating", "Right")["isCarNear"], lit.second);
    seen.insert(lit);
    return seen.contains({true, false}) && seen.contains({false, true});
  }));
}

TEST_F(Racing, StartAndEndAreReportedWithTheirKeysInOrder) {
  EnterRace(*game, "Traffic");
  RideToTheEnd(*game);
  // Time, coins and falls are read from the game while the win panel is still open, and the report
  // must repeat them. On a fresh folder the first win is also the record, hence the same number
  // twice.
  const int time = Seconds("ResultTime");
  const int coins = game->FieldsOf("Currency")["coins"];
  const int falls = game->FieldsOf("RespawnCountController")["currentRespawnAmount"];
  EXPECT_THAT(
      game->TakeEvents("race_"),
      ElementsAre("race_start character=Kai longboard=cruiser map=alpine mode=knockout_sprint "
                  "total_game_index=1 day_game_index=1",
                  fmt::format("race_end status=win longboard=cruiser map=alpine "
                              "mode=knockout_sprint time={0} record={0} medal={1} coins={2} "
                              "falls={3} total_game_index=1",
                              time, MedalFor(time), coins, falls)));

  // The next race counts as the second of both indexes. Quitting it reports zeros and no medal
  // under the same total index as its start.
  LeaveRace(*game, "Next");
  game->Do("run 5");
  PauseRace(*game);
  LeaveRace(*game, "Home");
  game->Do("run 1");
  EXPECT_THAT(
      game->TakeEvents("race_"),
      ElementsAre("race_start character=Kai longboard=cruiser map=alpine mode=time_limit "
                  "total_game_index=2 day_game_index=2",
                  "race_end status=quit longboard=cruiser map=alpine mode=time_limit time=0 "
                  "record=0 medal=None coins=0 falls=0 total_game_index=2"));
}

// One way to end a race, the button that then leaves it, and what must follow.
struct WayOut {
  std::string status;
  std::string button;
  /// Of the race that follows; empty for the menu.
  std::string nextMode;
};

// GoogleTest uses this text as the test's name suffix, such as "winNext", so each pair of status
// and button must be unique and purely alphanumeric.
void PrintTo(const WayOut& way, std::ostream* out) {
  *out << way.status << way.button;
}

class LeavingARace : public Racing, public testing::WithParamInterface<WayOut> {
 protected:
  // A win is ridden alone in the time trial, a loss needs rivals, and any other status stops at
  // the pause panel after six seconds.
  void ReachPanel(const std::string& status) {
    EnterRace(*game, status == "win" ? "TimeTrial" : "Rivals");
    if (status == "win") return RideToTheEnd(*game);
    if (status == "lose") return LoseToRivals(*game);
    game->Do("run 6");
    PauseRace(*game);
  }
};

TEST_P(LeavingARace, ReportsOneEndAndLetsTimeRunAgain) {
  const WayOut& way = GetParam();
  ReachPanel(way.status);
  // After a finish, time slows before it stops, so the scale is read only once that has passed.
  game->Do("run 4");
  EXPECT_EQ(game->Do("screen")["time_scale"], 0);

  LeaveRace(*game, way.button);
  game->Do("run 5");
  EXPECT_EQ(game->Do("screen")["time_scale"], 1);
  // Without a following race exactly two events may appear. The space after the status and the "
  // total" after the mode make both match as whole words.
  std::vector<testing::Matcher<std::string>> expected = {
      StartsWith("race_start"), StartsWith("race_end status=" + way.status + " ")};
  if (!way.nextMode.empty()) expected.push_back(HasSubstr(" mode=" + way.nextMode + " total"));
  EXPECT_THAT(game->TakeEvents("race_"), testing::ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeavingARace,
                         testing::Values(WayOut{"quit", "Home", ""},
                                         WayOut{"restart", "Restart", "sprint_racing"},
                                         WayOut{"win", "Home", ""},
                                         WayOut{"win", "Next", "sprint_racing"},
                                         WayOut{"lose", "Restart", "sprint_racing"},
                                         WayOut{"lose", "Next", "knockout_sprint"}),
                         testing::PrintToStringParamName());

}  // namespace
