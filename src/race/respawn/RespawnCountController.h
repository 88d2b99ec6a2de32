#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ui {
class Button;
}
class CarUserControl;

/// Counts the player's falls, and tells when he leaves the race from a panel.
class RespawnCountController final : public Component {
 public:
  void Describe(Fields& field) override;

  int RespawnCount() const { return currentRespawnAmount; }

  Event<> onEndSession;
  int currentRespawnAmount = 0;

 private:
  void OnCreate() override;
  void PlayerRespawned() { ++currentRespawnAmount; }
  void EndSession() { onEndSession.Raise(); }

  Ref<CarUserControl> player;
  std::vector<Ref<ui::Button>> endSessionButtons;
};
