#pragma once

#include <functional>
#include <string>

#include "support/GameProcess.h"

/// Seconds from one call of a ride's `watch` to the next.
constexpr double kWatchInterval = 0.25;

/// From the home screen to the first frames of a race on the first track; `mode` names a mode card.
void EnterRace(GameProcess& game, const std::string& mode);

/// Lets the race run until `done` holds or the race is decided; answers whether it held.
bool RideUntil(GameProcess& game, const std::function<bool()>& done);

/// The autopilot rides until the race is decided, and the result panel comes up.
void RideToTheEnd(
    GameProcess& game, const std::function<void()>& watch = [] {});

/// The player only brakes, until a rival has won and the result panel is up.
void LoseToRivals(GameProcess& game);

void PauseRace(GameProcess& game);

/// Clicks "Home", "Restart" or "Next" on the panel that is open, and waits for where that leads.
void LeaveRace(GameProcess& game, const std::string& button);

/// From the home screen of a first launch, goes through every state of the race screen, and calls
/// `look` at each with the name of the object that holds what is on top.
void TourRace(GameProcess& game, const std::function<void(const std::string& onTop)>& look);
