#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "race/flow/GameMode.h"

/// Sets the race up for the chosen mode and keeps its two opening windows. It comes before the
/// racers in a scene, so that they find their riders chosen at their own first frame.
class FirstGameController final : public Component {
 public:
  static constexpr const char* TAP_SOUND = "tap";
  static constexpr const char* FAILED_TAP_SOUND = "Failed click";
  static constexpr const char* START_TRIGGER = "start";
  static constexpr const char* PLAYER_AVATAR = "PlayerAvatar";
  /// The start slot of a player who rides alone.
  static constexpr int MIDDLE_POS = 3;

  static inline Ref<FirstGameController> Instance;

  void Describe(Fields& field) override;

  GameMode currentGameMode() const { return StoredGameMode(); }

  void InitCharacter();
  void InitPlayer();
  void InitBots();
  void InitGameMode();
  void Placement();

  /// Releases the racers.
  void StartRace();

  void PlayTap();
  void PlayFailedTap();

  bool _start = false;
  /// While set, bumping into another racer fells nobody.
  bool _noDead = true;
  /// Whether bots may attack.
  bool CanAttack = false;

 private:
  void OnCreate() override;
  void OnStart() override;

  Routine CloseNoDeathWindow();
  Routine AllowAttacks();
  void MoveToSlot(SceneObject& racer, int slotIndex) const;

  std::array<Ref<SceneObject>, 4> startPos;
  /// The player, then the bots.
  std::vector<Ref<SceneObject>> players;
  Ref<SceneObject> _finish;
  /// Each racer's start slot, from 1.
  std::array<int, 4> _massPos{};
  /// Seconds.
  float timerNoDead = 10;
};
