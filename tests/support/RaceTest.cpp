/*
 * Loads the race rig as a scene and gives tests short ways to reach a state: wait for a condition,
 * press a key, or set a racer down at a landmark. Racers are placed by a ray cast onto the road,
 * so the rig has to be loaded first.
 */
#include "support/RaceTest.h"

#include "config/prefs/PlayerPrefsHelper.h"
#include "engine/input/Feed.h"
#include "engine/physics/Raycast.h"
#include "race/flow/FirstGameController.h"
#include "services/audio/UserSettings.h"

namespace {

// The offset is in the landmark's own axes. The ray starts one step above that point and reaches 5
// down; where it meets no road, value() throws instead of leaving the racer in the air. The
// velocity is cleared so that earlier motion does not carry on from the new place.
void PlaceOnRoad(const Component& racer, const Transform& landmark, const Vec3& offset) {
  const Vec3 above = landmark.ToWorld(offset + kUp);
  const auto road = physics::Raycast(above, -kUp, 5, {physics::Layer::Road});
  racer.GetTransform().SetPosition(road.value().point + kUp * 0.1f);
  racer.GetTransform().SetRotation(landmark.Rotation());
  racer.GetComponent<physics::Rigidbody>().velocity = Vec3(0);
}

}  // namespace

void RaceTest::LoadRace(GameMode mode, const std::string& overrides) {
  // The mode is stored before LoadScene, which already creates the rig's objects.
  PlayerPrefsHelper::SetInt(GAME_MODE_KEY, static_cast<int>(mode));
  UserSettings::ReadPrefs();
  LoadScene(
      "- {name: Sounds, template: services/sound_player}\n"
      "- {name: Race, template: race/rig, override: " +
      overrides + "}\n");
  RunFrames();
}

void RaceTest::StartRace(GameMode mode, const std::string& overrides) {
  LoadRace(mode, overrides);
  RunUntil([] { return FirstGameController::Instance->_start; }, 5);
}

void RaceTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  for (int frame = 0; !condition(); ++frame) {
    // The limit is counted in frames: 5 s at 60 a second allows 300. A failed ASSERT leaves only
    // this function, so the caller's next lines still run.
    ASSERT_LT(frame, seconds * framesPerSecond) << "the condition never held";
    RunFrames();
  }
}

void RaceTest::TapKey(const std::string& key) {
  // Press and release are both fed before the one frame that handles them.
  input::FeedKey(key, true);
  input::FeedKey(key, false);
  RunFrames();
}

void RaceTest::PlaceAt(const Component& racer, int waypoint, float right, float ahead) {
  PlaceOnRoad(racer, ObjectAt("//Waypoints/" + std::to_string(waypoint)).transform,
              {right, 0, ahead});
}

void RaceTest::Stand(const Component& racer, int waypoint, float right) {
  PlaceAt(racer, waypoint, right);
  // With no top speed the racer cannot drive off from where it was put.
  BoardOf(racer).m_Topspeed = 0;
}

void RaceTest::PlaceAtFinish(const Component& racer) {
  PlaceOnRoad(racer, ObjectAt("Race/Track/Finish").transform, {0, 0, 2});
}

CarAIControl& RaceTest::Bot(int number) {
  return Get<CarAIControl>("Race/Bot" + std::to_string(number));
}

CarController& RaceTest::BoardOf(const Component& racer) {
  return racer.GetComponent<CarController>();
}

physics::Rigidbody& RaceTest::BodyOf(const Component& racer) {
  return racer.GetComponent<physics::Rigidbody>();
}
