#pragma once

enum class GameMode {
  /// Alone against the clock.
  SoloSprintRace,
  /// Against three bots, with weapons.
  SprintRace,
  /// Alone among traffic.
  SoloCarRace,
};

inline constexpr const char* GAME_MODE_KEY = "GameMode";

/// The mode that the menu chose last.
GameMode StoredGameMode();
