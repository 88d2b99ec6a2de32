/*
 * Plays by feeding key events before each frame while the "autopilot" command is on. A decision
 * gathers the hazards, foresees the board, chooses a lane and has the planner search for the
 * steering that suits it; the resulting keys wait in a queue until their reaction time has passed.
 * Since an earlier decision may still be waiting when the next is made, foresight plays the queue
 * through first. What was last pressed is remembered, so that only changes are fed.
 */
#include "Autopilot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Driver.h"
#include "engine/core/Clock.h"
#include "engine/input/Feed.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Scenes.h"
#include "race/flow/FirstGameController.h"
#include "race/flow/Tags.h"
#include "race/respawn/LongboardSpawn.h"
#include "race/riders/CarUserControl.h"
#include "race/traffic/ObstacleCar.h"
#include "race/vehicle/CarController.h"

namespace {

using Key = SteeringPlanner::Key;

// Seconds.
constexpr float kInterval = 0.1f;
constexpr float kReaction = 0.15f;
constexpr float kAttackPause = 0.6f;
constexpr float kSwingTime = 0.2f;
constexpr float kHazardHorizon = 3;
constexpr float kLaneChangeTime = 1;
// Added to the clock so that a frame landing a hair before a due time still counts: at 2.14995 s,
// keys due at 2.15 s are pressed.
constexpr double kTolerance = 1e-4;

// Metres.
constexpr float kWheelbase = 1;
constexpr float kLaneSpacing = 0.5f;
// Seven lanes of 0.5 m reach 3.5 m to either side, inside kRailOffset.
constexpr int kLanesEachSide = 7;
constexpr float kRailOffset = 5.2f;
constexpr float kObstacleClearance = 2.8f;
constexpr float kBotClearance = 1.6f;
constexpr float kCarClearance = 2.6f;
constexpr float kPassingLength = 4;
const Vec2 kWeaponReach{2.4f, 2};

/// The inside of a bend is the shorter way: metres towards it for each radian a metre.
constexpr float kCornerCutting = 120;
/// Metres a second.
constexpr float kLeastBrakingSpeed = 12;
constexpr float kFastestHazard = 60;
/// What the board is trusted with while its wheels are off the road, in m/s².
constexpr float kLeastTurn = 15;

// The steering angle in radians over the wheelbase gives the tightest curve in radians a metre.
// Only the first wheel is asked for its contact; with none, the 0 is raised to kLeastTurn.
SteeringPlanner::Handling HandlingOf(SceneObject& racer) {
  const auto& contact = racer.FindInChildren<physics::WheelCollider>().at(0)->GroundHit();
  return {glm::radians(racer.GetComponent<CarController>().MaxSteerAngle()) / kWheelbase,
          std::max(contact ? contact->sharpestTurn : 0, kLeastTurn)};
}

void Switch(const char* key, bool wasDown, bool isDown) {
  if (wasDown != isDown) input::FeedKey(key, isDown);
}

void SwitchAutopilot(Driver& driver, const Driver::Arguments& arguments, Node&) {
  // Static, because the subscribed callback goes on using it after the command has returned.
  static Autopilot autopilot;
  static Subscription riding;
  if (ReadSwitch(arguments[0])) {
    riding = driver.onBeforeFrame.Subscribe([] { autopilot.Update(); });
  } else {
    // Ends the updates before the keys are let go, so that no later frame presses them again.
    riding.End();
    autopilot.LetGo();
  }
}

const bool added = Driver::Add("autopilot on|off", SwitchAutopilot);

}  // namespace

void Autopilot::Update() {
  // Until the race has started this runs each frame, and drops queued decisions along with held
  // keys.
  if (!FindRace() || !FirstGameController::Instance->_start) return LetGo();

  const double now = Clock::RealTime() + kTolerance;
  for (; !pending.empty() && pending.front().due <= now; pending.pop_front()) {
    Press(pending.front().keys);
  }
  if (now < nextDecision) return;
  nextDecision = Clock::RealTime() + kInterval;
  LookAround();
  // After `_die` no keys are wanted, but the release takes the same queue and delay as other
  // decisions.
  const Keys keys = player->_die ? Keys{} : Decide();
  pending.push_back({Clock::RealTime() + kReaction, keys});
}

void Autopilot::LetGo() {
  pending.clear();
  Press({});
}

bool Autopilot::FindRace() {
  // While the player is still there its course is kept. A new player brings a new course, and
  // stations measured on the old one are dropped.
  if (player) return true;
  const Ref<LongboardSpawn>& spawn = LongboardSpawn::Instance;
  if (!spawn || spawn->_wayPoint.empty()) return false;
  player = &spawn->GetComponent<CarUserControl>();
  course.emplace(spawn->_wayPoint);
  lastStations.clear();
  return true;
}

void Autopilot::LookAround() {
  hazards.clear();
  Scenes::Visit([this](const SceneObject& object) {
    if (!object.IsActive()) return;
    if (object.tag == OBSTACLE_TAG) Notice(object, kObstacleClearance);
    if (object.tag == ENEMY_TAG) Notice(object, kBotClearance);
    if (object.FindComponent<ObstacleCar>()) Notice(object, kCarClearance);
  });
}

void Autopilot::Notice(const SceneObject& object, float clearance) {
  Course::Place place = course->Locate(object.transform.Position());
  // On first sight the present station is stored, which makes the speed 0. Later, a move from 50 m
  // to 51.2 m in one interval gives 12 m/s, and the place is put 1.8 m ahead, to where the hazard
  // should be once the keys take effect.
  float& lastStation = lastStations.try_emplace(&object, place.station).first->second;
  float speed = (place.station - std::exchange(lastStation, place.station)) / kInterval;
  // More than 6 m within one interval is taken as a jump, not as movement.
  if (std::abs(speed) > kFastestHazard) speed = 0;
  place.station += speed * kReaction;
  hazards.push_back({place, speed, clearance, object.tag == ENEMY_TAG});
}

// The order matters: the lane is chosen for the foreseen board, and the planner then searches with
// that lane.
Autopilot::Keys Autopilot::Decide() {
  const SteeringPlanner planner(*course, HandlingOf(player->Object()));
  const Board board = Foresee(planner);
  ChooseLane(board);
  const SteeringPlanner::Plan plan = planner.Search(board, lane, kInterval);

  Keys keys{plan.firstKey};
  // Running wide calls for the brake only above kLeastBrakingSpeed; IsTooFast does so by itself.
  const bool runsWide = plan.widestOffset > kRailOffset && board.speed > kLeastBrakingSpeed;
  keys.brake = runsWide || planner.IsTooFast(board);
  keys.attack = Clock::RealTime() >= nextAttack && HasBotInReach(board);
  if (keys.attack) nextAttack = Clock::RealTime() + kAttackPause;
  return keys;
}

Autopilot::Board Autopilot::Foresee(const SteeringPlanner& planner) const {
  const Transform& transform = player->GetTransform();
  const Course::Place place = course->Locate(transform.Position());
  Board board{place, course->AngleTo(transform.Forward(), place.station),
              glm::length(player->GetComponent<physics::Rigidbody>().velocity), player->h};

  // Starts with the key now held and changes over at each due time. With a decision due in 0.05 s,
  // the held key is played for 0.05 s and the waiting one for the remaining 0.1 s, which adds up
  // to kReaction.
  Key key = held.steering;
  double time = Clock::RealTime();
  for (const Decision& decision : pending) {
    board = planner.Predict(board, key, static_cast<float>(decision.due - time));
    key = decision.keys.steering;
    time = decision.due;
  }
  return planner.Predict(board, key, static_cast<float>(Clock::RealTime() + kReaction - time));
}

// Weighs each lane by its distance from the shortest way through the next 40 m, half its distance
// from the present lane, and its risk. A bend of 0.01 gives a shortest way at 1.2 m; from lane 0
// without hazards, lane 1 costs 0.2 + 0.5 = 0.7 and wins over 0.5 at 0.95 and 1.5 at 1.05.
void Autopilot::ChooseLane(const Board& board) {
  const float bend = course->Curvature(board.place.station, board.place.station + 40);
  const float shortest = std::clamp(bend * kCornerCutting, -2.5f, 2.5f);
  // Copied, since `lane` is overwritten while the loop still compares with the old one.
  const float present = lane;
  float leastCost = std::numeric_limits<float>::max();
  for (int i = -kLanesEachSide; i <= kLanesEachSide; ++i) {
    const float candidate = static_cast<float>(i) * kLaneSpacing;
    const float cost =
        std::abs(candidate - shortest) + std::abs(candidate - present) / 2 + Risk(board, candidate);
    if (cost >= leastCost) continue;
    leastCost = cost;
    lane = candidate;
  }
}

float Autopilot::Risk(const Board& board, float candidate) const {
  float risk = 0;
  for (const Hazard& hazard : hazards) {
    const float gap = hazard.place.station - board.place.station;
    // Kept above zero for the division. A hazard that is pulling away 5 m ahead comes out at 1 /
    // 0.1 = 10 s, beyond the horizon.
    const float closing = std::max(board.speed - hazard.speed, 0.1f);
    const float seconds = std::max(gap - kPassingLength, 0.f) / closing;
    // Skips what is more than 4 m behind or over 3 s away; alongside, the time is 0 and the hazard
    // counts in full.
    if (gap < -kPassingLength || seconds > kHazardHorizon) continue;

    // What is near must not lie on the way to the lane either.
    const float from = seconds < kLaneChangeTime ? board.place.offset : candidate;
    // The point of the sideways move that comes closest to the hazard. Going from -2 to 2 past one
    // at 0 gives 0, so the crossing is charged although the lane itself is 2 m clear.
    const float nearest =
        std::clamp(hazard.place.offset, std::min(from, candidate), std::max(from, candidate));
    for (const float offset : {nearest, candidate}) {
      const float overlap = hazard.clearance - std::abs(offset - hazard.place.offset);
      // Sooner weighs more. A car in the candidate lane, 24 m ahead and closing at 10 m/s, is 2 s
      // away: 20 * 2.6 / 2.5 = 20.8, counted for both points, far above what the lane distances
      // add.
      risk += 20 * std::max(overlap, 0.f) / (seconds + 0.5f);
    }
  }
  return risk;
}

bool Autopilot::HasBotInReach(const Board& board) const {
  return std::ranges::any_of(hazards, [&](const Hazard& hazard) {
    const float gap =
        hazard.place.station - board.place.station + (hazard.speed - board.speed) * kSwingTime;
    return hazard.isBot && std::abs(hazard.place.offset - board.place.offset) < kWeaponReach.x &&
           std::abs(gap) < kWeaponReach.y;
  });
}

void Autopilot::Press(const Keys& keys) {
  Switch("Left", held.steering == Key::Left, keys.steering == Key::Left);
  Switch("Right", held.steering == Key::Right, keys.steering == Key::Right);
  Switch("Down", held.brake, keys.brake);
  // An attack is a complete tap, so Space is never left down and needs no comparison with `held`.
  if (keys.attack) {
    input::FeedKey("Space", true);
    input::FeedKey("Space", false);
  }
  // Last, because the switches above compare with the previous keys.
  held = keys;
}
