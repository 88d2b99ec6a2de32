/*
 * Takes a game process from the menu into a race, through it and out again, by text commands.
 * Rides advance in steps of kWatchInterval and read the menu state before each step; any state but
 * "Normal" means that the race is no longer being ridden. Which panel to click when leaving
 * follows from that same state.
 */
#include "support/RaceTour.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

#include "support/MenuTour.h"

namespace {

constexpr double kLongestRace = 150;

std::string MenuState(GameProcess& game) {
  return game.FieldsOf("UIGameMenu")["st"];
}

void Arrive(GameProcess& game, const std::string& scene) {
  // Waits for Loading first, because a restart leads to a scene of the same name, and the second
  // wait could otherwise be met by the one being left.
  game.Do("until-scene Loading 1");
  game.Do("until-scene " + scene + " 20");
  game.Do("run 0.2");
}

void AwaitResult(GameProcess& game, const std::function<void()>& watch) {
  // The callback never answers true, so the ride lasts until the state changes; the 1.6 s
  // afterwards bring up the panel.
  RideUntil(game, [&] {
    watch();
    return false;
  });
  game.Do("run 1.6");
}

}  // namespace

void EnterRace(GameProcess& game, const std::string& mode) {
  StartRace(game, mode);
  Arrive(game, "Game0");
}

bool RideUntil(GameProcess& game, const std::function<bool()>& done) {
  // The state is tested before `done`, so a race decided in the last step answers false. Time is
  // game time: the count passes 150 s at 150.25 and throws.
  for (double seconds = 0; MenuState(game) == "Normal"; seconds += kWatchInterval) {
    if (done()) return true;
    if (seconds > kLongestRace) throw std::runtime_error("The race does not end");
    game.Do(fmt::format("run {}", kWatchInterval));
  }
  return false;
}

void RideToTheEnd(GameProcess& game, const std::function<void()>& watch) {
  game.Do("autopilot on");
  AwaitResult(game, watch);
  game.Do("autopilot off");
}

void LoseToRivals(GameProcess& game) {
  game.Do("key Down down");
  AwaitResult(game, [] {});
  game.Do("key Down up");
}

void PauseRace(GameProcess& game) {
  ClickAndSettle(game, "//PauseButton");
}

void LeaveRace(GameProcess& game, const std::string& button) {
  const std::map<std::string, std::string> panels = {
      {"Pause", "PausePanel"}, {"Win", "WinPanel"}, {"Loss", "LosePanel"}};
  // Read before the click, while the race is still the current scene. In the state "Normal" no
  // panel is open, and panels.at throws.
  const std::string race = game.Do("screen")["scene"];
  game.Do(fmt::format("click //{}/Panel/Content/Leave/{}", panels.at(MenuState(game)), button));
  Arrive(game, button == "Home" ? "Menu" : race);
}

void TourRace(GameProcess& game, const std::function<void(const std::string& onTop)>& look) {
  game.Do("run 1");
  EnterRace(game, "Rivals");
  look("Riding");
  PauseRace(game);
  look("PausePanel");
  ClickAndSettle(game, "//Resume");
  LoseToRivals(game);
  look("LosePanel");

  LeaveRace(game, "Next");
  RideToTheEnd(game);
  look("WinPanel");
  LeaveRace(game, "Home");
}
