#pragma once

#include <functional>
#include <string>

#include "support/GameProcess.h"

/// Clicks a widget and lets the transition that follows play out.
void ClickAndSettle(GameProcess& game, const std::string& path);

/// From the home screen, starts a race on the stored track; `mode` is the name of a mode card.
void StartRace(GameProcess& game, const std::string& mode);

/// Clicks from the home screen of a first launch through every screen, window and carousel page of
/// the menu, and calls `look` at each with the name of the object that holds what is on top.
void TourMenu(GameProcess& game, const std::function<void(const std::string& onTop)>& look);
