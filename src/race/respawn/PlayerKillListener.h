#pragma once

#include <vector>

#include "engine/scene/Component.h"

class CarAIControl;

/// Gathers the falls of all bots to the player's weapon into one event.
class PlayerKillListener final : public Component {
 public:
  void Describe(Fields& field) override;

  Event<> onPlayerKill;

 private:
  void OnStart() override;
  void OnPlayerKill() { onPlayerKill.Raise(); }

  std::vector<Ref<CarAIControl>> enemies;
};
