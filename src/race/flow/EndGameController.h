#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

class RespawnCountController;

/// The finish line: the first racer across it decides the race.
class EndGameController final : public Component, public physics::ContactListener {
 public:
  void Describe(Fields& field) override;

  void Win();
  void Lose();
  void EndGame() { onEndGame.Raise(); }

  Event<> onWin;
  Event<> onLose;
  /// Comes before a win or a loss, and whenever the player leaves the race from a panel.
  Event<> onEndGame;

  bool isEnded = false;

 private:
  void OnCreate() override;
  void OnTriggerEnter(SceneObject& other) override;

  Ref<RespawnCountController> respawnCountController;
};
