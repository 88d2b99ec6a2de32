#pragma once

#include "race/respawn/RacerSpawn.h"

namespace ui {
class Image;
}

/// The player's way back onto the road. His `_wayItr` is the next waypoint to pass.
class LongboardSpawn final : public RacerSpawn {
 public:
  static constexpr float CHECK_TIME = 0.01f;

  static inline Ref<LongboardSpawn> Instance;

  void Describe(Fields& field) override;

  /// Puts the board at the last waypoint passed.
  void Respawn();
  void RespawnButton();
  /// Makes the respawn button reload.
  void NullButton();
  /// Presses the board onto the road below it.
  void ProvRaycast();

 private:
  void OnCreate() override;
  void OnStart() override;

  float CheckInterval() const override { return CHECK_TIME; }
  void OnUpset() override;
  void NoteProgress() override;

  /// The parent of the waypoints.
  Ref<SceneObject> _wayGlob;
  Ref<ui::Image> _respBtn;
  /// Whether the next waypoint has been seen ahead; only then can it be passed.
  bool _first = true;
};
