/*
 * Sends text commands to a game process, and follows a click with 1.4 s of game time so that the
 * next one meets a settled screen. The tour is one fixed sequence: a branch of the menu is left by
 * its Back or Close before the next begins, so a step moved or dropped breaks the ones after it.
 */
#include "support/MenuTour.h"

#include <utility>
#include <vector>

void ClickAndSettle(GameProcess& game, const std::string& path) {
  game.Do("click " + path);
  game.Do("run 1.4");
}

void StartRace(GameProcess& game, const std::string& mode) {
  ClickAndSettle(game, "//Home/Actions/Race");
  ClickAndSettle(game, "//TrackScreen/Select");
  // Not settled like the clicks before it, so that the caller can choose what to wait for.
  game.Do("click //Modes/" + mode + "/Start");
}

void TourMenu(GameProcess& game, const std::function<void(const std::string& onTop)>& look) {
  // Looks after each click, so 3 clicks on Next give 3 looks.
  const auto visit = [&](const std::string& path, const std::string& onTop, int clicks = 1) {
    for (int click = 0; click < clicks; ++click) {
      ClickAndSettle(game, path);
      look(onTop);
    }
  };
  game.Do("run 1");
  look("SafeArea");
  visit("//Claim", "SafeArea");

  visit("//Race", "SafeArea");
  visit("//TrackScreen/Carousel/Next", "SafeArea", 2);
  visit("//TrackScreen/Select", "SafeArea");
  ClickAndSettle(game, "//ModeScreen/Back");
  ClickAndSettle(game, "//TrackScreen/Back");

  visit("//OpenRider", "SafeArea");
  visit("//RiderPage/Carousel/Next", "SafeArea", 3);
  visit("//RiderPage/Buy", "NotEnoughCoins");
  // The next look expects SafeArea on top again instead of NotEnoughCoins.
  game.Do("run 2");
  visit("//OutfitTab", "SafeArea");
  visit("//OutfitPage/Carousel/Next", "SafeArea", 3);
  ClickAndSettle(game, "//RiderScreen/Back");

  visit("//OpenBoard", "SafeArea");
  visit("//BoardPage/Carousel/Next", "SafeArea", 4);
  visit("//PaintTab", "SafeArea");
  ClickAndSettle(game, "//BoardScreen/Back");

  visit("//OpenSettings", "SettingsWindow");
  ClickAndSettle(game, "//SettingsWindow/Panel/Close");
  visit("//OpenAchievements", "AchievementsWindow");
  ClickAndSettle(game, "//AchievementsWindow/Panel/Close");
  visit("//OpenPoll", "PollWindow");
  ClickAndSettle(game, "//MoreTracks");
  visit("//Vote", "Poll");
  ClickAndSettle(game, "//Okay");
}
