#pragma once

#include <deque>
#include <map>
#include <optional>

#include "SteeringPlanner.h"

class CarUserControl;

/// Rides the player's board as a practised person would: by the keys alone, with ten decisions a
/// second, each of which reaches the keys 0.15 s later.
class Autopilot {
 public:
  /// Called before each frame.
  void Update();

  /// Releases the keys and forgets what it has decided.
  void LetGo();

 private:
  using Board = SteeringPlanner::Board;

  struct Keys {
    SteeringPlanner::Key steering = SteeringPlanner::Key::None;
    bool brake = false;
    bool attack = false;
  };

  struct Decision {
    /// Real time.
    double due;
    Keys keys;
  };

  /// Something to keep clear of.
  struct Hazard {
    Course::Place place;
    /// Metres a second along the road; negative when it comes up the hill.
    float speed;
    /// Metres to keep between its middle and the board's.
    float clearance;
    bool isBot;
  };

  bool FindRace();
  void LookAround();
  void Notice(const SceneObject& object, float clearance);
  Keys Decide();
  /// Where the board will be when a decision made now takes effect.
  Board Foresee(const SteeringPlanner& planner) const;
  float Risk(const Board& board, float candidate) const;
  void ChooseLane(const Board& board);
  bool HasBotInReach(const Board& board) const;
  void Press(const Keys& keys);

  Ref<CarUserControl> player;
  std::optional<Course> course;
  std::vector<Hazard> hazards;
  /// Where each hazard was at the last decision, in metres along the road.
  std::map<const SceneObject*, float> lastStations;
  /// Metres to the right of the centre line.
  float lane = 0;

  double nextDecision = 0;
  double nextAttack = 0;
  std::deque<Decision> pending;
  Keys held;
};
