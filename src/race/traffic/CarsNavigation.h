#pragma once

#include "race/traffic/ObstacleCar.h"

/// A trigger on a lane that reports the cars that reach it.
class CarTargetPoint final : public Component, public physics::ContactListener {
 public:
  void Describe(Fields& field) override { field("id", id); }

  /// A target's index in its lane; for a start point, that of the target it stands at.
  int Id() const { return id; }

  Event<int, ObstacleCar&> onPointEntered;

 private:
  void OnTriggerEnter(SceneObject& other) override;

  int id = 0;
};

/// A trigger that reports the cars that reach the end of the road.
class EndPointController final : public Component, public physics::ContactListener {
 public:
  Event<ObstacleCar&> OnEndPathReached;

 private:
  void OnTriggerEnter(SceneObject& other) override;
};

/// One lane: sends its cars from each target point to the next, and never back.
class CarsNavigation final : public Component {
 public:
  void Describe(Fields& field) override;

  void SetStartTarget(ObstacleCar& car, bool withAligin) const;
  /// Puts one car on each start point, as far as either lasts.
  void SetCarsToStartPoints(const std::vector<Ref<ObstacleCar>>& cars) const;
  static void SetCarPosition(const ObstacleCar& car, const Transform& place);
  /// Sends a car at point `id` on to the next, unless it is heading there or farther already.
  void UpdateCarTargetPoint(int id, ObstacleCar& car, bool withAligin) const;
  void CarEnteredPoint(int id, ObstacleCar& car) const;
  bool NextPointExist(int id) const { return id + 1 < std::ssize(targetPoints); }

  Event<ObstacleCar&> onPathEnded;

 private:
  void OnCreate() override;

  Vec3 PositionOf(int id) const { return targetPoints.at(id)->GetTransform().Position(); }
  Vec3 NextTargetPoint(int id) const { return PositionOf(id + 1); }

  bool CanUpdatePoint(int id, const ObstacleCar& car) const;
  /// Whether the car is heading for the point after `id`.
  bool IsPointNext(int id, const ObstacleCar& car) const;
  /// Whether it is heading for point `id` or one before it, or for none of this lane.
  bool IsCarFollowPreviousPoin(int id, const ObstacleCar& car) const;
  /// -1 when no target point is there.
  int GetIdByTarget(const Vec3& target) const;

  std::vector<Ref<CarTargetPoint>> startPoints;
  std::vector<Ref<CarTargetPoint>> targetPoints;
  Side roadSide = Side::Left;
};
