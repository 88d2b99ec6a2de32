#pragma once

/// What a StartGameButton on the same object does once the start has been granted.
class IStart {
 public:
  virtual ~IStart() = default;
  virtual void StartGame() = 0;
};
