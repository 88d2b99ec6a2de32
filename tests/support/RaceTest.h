#pragma once

#include <functional>

#include "engine/physics/Rigidbody.h"
#include "race/flow/GameMode.h"
#include "race/flow/UIGameMenu.h"
#include "race/riders/CarAIControl.h"
#include "race/riders/CarUserControl.h"
#include "race/vehicle/CarController.h"
#include "support/SceneTest.h"

/// Runs the shipped race rig on the first track, which begins with 70 m of straight road along z.
class RaceTest : public SceneTest {
 protected:
  using MenuState = UIGameMenu::UIGameMenuState;

  /// Loads the rig and runs its first frame. `overrides` is a YAML map for the rig's "override".
  void LoadRace(GameMode mode, const std::string& overrides = "{}");

  /// The same, and on to the end of the countdown.
  void StartRace(GameMode mode, const std::string& overrides = "{}");

  /// Fails the test when `condition` does not hold within that much real time.
  void RunUntil(const std::function<bool()>& condition, double seconds);

  void TapKey(const std::string& key);

  /// Puts a racer at rest on the road, that far to the right of a waypoint and beyond it.
  static void PlaceAt(const Component& racer, int waypoint, float right = 0, float ahead = 0);

  /// The same, and keeps it there.
  static void Stand(const Component& racer, int waypoint, float right);

  /// Puts a racer at rest inside the finish trigger.
  static void PlaceAtFinish(const Component& racer);

  static CarUserControl& Player() { return Get<CarUserControl>("Race/Player"); }
  /// From 1 to 3.
  static CarAIControl& Bot(int number);
  static CarController& BoardOf(const Component& racer);
  static physics::Rigidbody& BodyOf(const Component& racer);
  static Vec3 PositionOf(const Component& racer) { return racer.GetTransform().Position(); }
};
