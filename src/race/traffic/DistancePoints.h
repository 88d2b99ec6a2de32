#pragma once

#include "race/traffic/ObstacleCar.h"

// The road is cut into numbered distance points, so that the player and the cars can be compared
// by the last one that each has entered.

class AbstractListenedDistanceObject : public Component {
 public:
  int CurrentPoint() const { return point; }
  void SetDistancePoint(int entered) { point = entered; }

 private:
  int point = 0;
};

class ListenedDistancePlayer final : public AbstractListenedDistanceObject {
 public:
  void Describe(Fields& field) override { field.State("currentDistancePoint", CurrentPoint()); }
};

class ListenedDistanceCar final : public AbstractListenedDistanceObject {
 public:
  void Describe(Fields& field) override;

  Side RoadSide() const { return car->CurrentRoadSide(); }

 private:
  Ref<ObstacleCar> car;
};

/// A trigger across the road whose object's name is its number.
class DistancePointTrigger final : public Component, public physics::ContactListener {
 public:
  void Describe(Fields& field) override { field.State("id", id); }

  Event<AbstractListenedDistanceObject&, int> onTriggerEnter;

 private:
  void OnCreate() override;
  void OnTriggerEnter(SceneObject& other) override;

  int id = 0;
};

/// Notes the point on whoever enters one, and reports it.
class DistancePointsObserver final : public Component {
 public:
  void Describe(Fields& field) override;

  Event<ListenedDistanceCar&, int> onCarEnterdPoint;
  Event<ListenedDistancePlayer&> onPlayerEnteredPoint;

 private:
  void OnCreate() override;
  void OnPointEntered(AbstractListenedDistanceObject& listened, int pointId) const;
  void CheckPlayerEntered(AbstractListenedDistanceObject& listened) const;
  void CheckCarEntered(AbstractListenedDistanceObject& listened) const;

  std::vector<Ref<DistancePointTrigger>> distancePointsTriggers;
};
