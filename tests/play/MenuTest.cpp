/*
 * Plays the shipped menu as a player would, by clicks and drags, and follows each choice through a
 * race and a relaunch. The fixture lowers two prices in a private copy of the assets, then starts
 * the game with a fixed seed. Launch can be called again in a test: the data folder stays, so
 * whatever the new process shows was saved by the old one. Checks read the widgets on the screen,
 * the fields of live components and the analytics events, which TakeEvents hands over and clears.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <regex>

#include "support/MenuTour.h"
#include "support/RaceTour.h"

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

/// The shipped game, played by clicks and drags, with prices that one race can pay.
class Menu : public testing::Test {
 protected:
  // The first claim gives 50 coins, so Rex at 55 is just out of reach and the refusal can be
  // tested before any race.
  static constexpr int kRiderPrice = 55;
  static constexpr int kBoardPrice = 5;

  Menu() {
    assets.LinkShippedAssets();
    const std::string file = "streaming/default_storage_config.json";
    json configuration = json::parse(assets.Read(file));
    // The update merges the two prices into the shipped ones, so all other items stay as they are.
    configuration["balance"]["config"]["prices"].update(
        {{"rex", kRiderPrice}, {"pintail", kBoardPrice}});
    assets.Write(file, configuration.dump());
    Launch();
  }

  ~Menu() override { EXPECT_THAT(game->LogLines("exception"), IsEmpty()); }

  void Launch() {
    // The old process has to end first, since a data folder in use is refused to a second game.
    game.reset();
    game.emplace(data, std::vector<std::string>{"--assets", assets.Path(), "--seed", "1"});
    AwaitScene("Menu");
  }

  void AwaitScene(const std::string& name) {
    game->Do("until-scene " + name + " 20");
    // The scene is reported before its opening has settled, so half a second passes before
    // anything is clicked.
    game->Do("run 0.5");
  }

  void Click(std::initializer_list<std::string> paths) {
    for (const std::string& path : paths) ClickAndSettle(*game, path);
  }

  void SwipeToNext(const std::string& page) {
    game->Do("drag " + page + "/Carousel/Pages -120 0");
    game->Do("run 1");
  }

  std::string TextOf(const std::string& pathEnd) { return game->Widget(pathEnd).at("text"); }
  int Coins() { return std::stoi(TextOf("Coins/Amount")); }

  /// The fields of the first active component of a class whose path matches.
  json Active(const std::string& type, const std::string& pattern) {
    // A component can exist several times, for example once for each board on show, so inactive
    // ones are passed over. Finding none throws, which lets a test use the call as a check of
    // existence.
    const json found = game->Do("find " + type);
    for (const json& object : found["objects"]) {
      const bool matches =
          std::regex_search(object["path"].get<std::string>(), std::regex(pattern));
      if (matches && object["active"]) return object["fields"];
    }
    throw std::runtime_error("no active " + type + " at " + pattern);
  }

  void RideToTheFinishAndLeave() {
    RideToTheEnd(*game);
    LeaveRace(*game, "Home");
  }

  /// Rex in a blue hoodie, on a Pintail with a teal deck, red wheels and yellow stars.
  void ExpectTheChosenLooksBelow(const std::string& holder) {
    // The numbers match the swatches clicked in the test: Color5 of the outfit is entry 5 of
    // "clothes". Comparing with the palette keeps the test free of colour values.
    const auto palette = [&](const std::string& name, int number) {
      return game->FieldsOf("ColorPalette", name)["Colors"][number];
    };
    const auto mesh = [&](const std::string& path) {
      return Active("MeshRenderer", holder + path);
    };
    EXPECT_EQ(mesh(".*/Rex/Outfit1$")["colors"]["_Color01"], palette("clothes", 5));
    EXPECT_EQ(mesh(".*/Deck$")["colors"]["_Color"], palette("deck", 4));
    EXPECT_EQ(mesh(".*/Wheels$")["colors"]["_Color"], palette("wheels", 1));
    EXPECT_EQ(mesh(".*/Decal$")["colors"]["_Color"], palette("decal", 2));
    EXPECT_EQ(mesh(".*/Decal$")["materials"][0], "decals/stars");
  }

  TempFolder assets;
  TempFolder data;
  std::optional<GameProcess> game;
};

TEST_F(Menu, WhatIsEarnedBoughtAndChosenRidesAndIsThereAtTheNextLaunch) {
  Click({"//Claim", "//OpenRider"});
  // Rex is two pages on from the first rider, the same page that Dot2 opens directly later.
  SwipeToNext("//RiderPage");
  SwipeToNext("//RiderPage");
  Click({"//RiderPage/Buy"});
  EXPECT_FALSE(game->Widget("NotEnoughCoins/Label").is_null());
  EXPECT_EQ(Coins(), 50);
  Click({"//RiderScreen/Back"});

  float plainSteering = 0;
  int races = 0;
  // With 50 coins in hand and 60 needed, at least one race is ridden; five is the limit if the
  // rewards stay small. The steering is noted on the first board, for comparison with the Pintail.
  for (; races < 5 && Coins() < kRiderPrice + kBoardPrice; ++races) {
    StartRace(*game, "Rivals");
    AwaitScene("Game0");
    plainSteering = Active("CarController", "Player$")["m_MaximumSteerAngle"];
    RideToTheFinishAndLeave();
  }
  EXPECT_THAT(game->TakeEvents(),
              Contains(StartsWith("race_start character=Kai longboard=cruiser ")));
  // With 72 coins, for example, 12 are left: the purchase of Rex then reports 17 remaining and
  // that of the Pintail 12.
  const int left = Coins() - kRiderPrice - kBoardPrice;
  ASSERT_GE(left, 0);

  Click({"//OpenRider", "//RiderPage/Carousel/Dots/Dot2", "//RiderPage/Buy", "//OutfitTab"});
  SwipeToNext("//OutfitPage");
  Click({"//OutfitPage/Swatches/Color5", "//OutfitPage/Choose", "//OpenBoard"});
  SwipeToNext("//BoardPage");
  EXPECT_THAT(TextOf("Border/Lines"), testing::HasSubstr("Handling +"));
  Click({"//BoardPage/Buy", "//PaintTab", "//DeckColors/Swatches/Color4",
         "//WheelColors/Swatches/Color1", "//Decals/Swatches/Stars",
         "//DecalColors/Swatches/Color2", "//PaintPage/Choose"});
  Click({"//OpenPoll", "//MoreBoards", "//Vote", "//Okay", "//Race"});
  SwipeToNext("//TrackScreen");
  Click({"//TrackScreen/Select", "//Modes/TimeTrial/Start"});
  AwaitScene("Game1");
  game->Do("run 5");

  ExpectTheChosenLooksBelow("/Player");
  EXPECT_GT(Active("CarController", "Player$")["m_MaximumSteerAngle"], plainSteering);
  std::vector<std::string> events = game->TakeEvents();
  // Screen views depend on the path taken through the menu, so they are removed before the exact
  // comparison of the rest.
  std::erase_if(events, [](const std::string& event) { return event.starts_with("Show_Screen"); });
  EXPECT_THAT(
      events,
      ElementsAre(fmt::format("item_purchased item=Rex coins_remaining={}", left + kBoardPrice),
                  fmt::format("item_purchased item=Pintail coins_remaining={}", left),
                  "poll_vote option=boards",
                  StartsWith(fmt::format("race_start character=Rex longboard=pintail map=coast "
                                         "mode=time_limit total_game_index={} day_game_index=",
                                         races + 1))));
  RideToTheFinishAndLeave();
  const int coins = Coins();
  // Checked here because Launch replaces the process, and the destructor looks at the last one.
  EXPECT_THAT(game->LogLines("exception"), IsEmpty());

  Launch();
  ExpectTheChosenLooksBelow("Turntable");
  EXPECT_NO_THROW(Active("PlayerBoardColor", "Boards/Pintail$"));
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Active("Image", "Profile/Face$")["sprite"], "portraits/rex");
  // The poll has been answered and the gift claimed, so neither may be offered again after the
  // relaunch.
  EXPECT_TRUE(game->Widget("OpenPoll").is_null());
  EXPECT_TRUE(game->Widget("Claim").is_null());
  EXPECT_THAT(TextOf("Countdown/Time"), StartsWith("00d 03h"));

  Click({"//Race", "//TrackScreen/Select"});
  EXPECT_EQ(TextOf("Track/Coast"), "SUNSET COAST");
  EXPECT_THAT(TextOf("TimeTrial/Best/Time"), testing::MatchesRegex("[01]:[0-9][0-9]"));
  // The best time belongs to one track: Coast has been ridden against the clock, the track before
  // it has not.
  Click({"//ModeScreen/Back", "//TrackScreen/Carousel/Previous", "//TrackScreen/Select"});
  EXPECT_TRUE(game->Widget("TimeTrial/Best/Time").is_null());
}

TEST_F(Menu, SettingsKeepTheVolumesAndWarnWithoutALink) {
  Click({"//OpenSettings"});
  game->Do("drag //Music/Slider -90 0");
  Click({"//Sound/Mute", "//Privacy"});
  EXPECT_EQ(TextOf("Notice/Label"), "No internet connection");
  // Earlier events are thrown away, so the window_close found below must come from this click.
  game->TakeEvents();
  Click({"//SettingsWindow/Panel/Close"});
  EXPECT_THAT(game->TakeEvents(), Contains("window_close ID=home"));

  Launch();
  Click({"//OpenSettings"});
  EXPECT_EQ(TextOf("Music/Percent"), "25%");
  EXPECT_EQ(TextOf("Sound/Percent"), "0%");
}

}  // namespace
