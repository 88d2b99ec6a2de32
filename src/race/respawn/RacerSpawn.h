#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Watches a racer's board for tipping over, and puts it back on the route.
class RacerSpawn : public Component {
 public:
  /// A board that leans by this many degrees or more has tipped over.
  static constexpr float kUpsetAngle = 30;

  void Describe(Fields& field) override;

  std::vector<Ref<SceneObject>> _wayPoint;
  /// The racer's progress, as an index into `_wayPoint`.
  int _wayItr = 1;

 protected:
  /// Takes the children of `chain` as the waypoints and begins to watch.
  void BeginWatch(const SceneObject& chain);
  void RestartWatch();
  void MoveToWaypoint(int index, const Vec3& offset);

 private:
  virtual float CheckInterval() const = 0;
  virtual void OnUpset() = 0;
  virtual void NoteProgress() = 0;

  Routine Watch();
  bool IsUpset() const;

  RoutineHandle angleCheck;
};
