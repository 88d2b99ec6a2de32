/*
 * Passes cars down a lane from one trigger to the next. A target point reports the car that enters
 * it, and the lane sends that car to the following point, or raises onPathEnded at the last. No
 * progress is stored per car: it is worked out by comparing the car's current target with the
 * positions of the points. Ids must therefore match the indices in targetPoints, and no two points
 * may share a place.
 */
#include "race/traffic/CarsNavigation.h"

namespace {

bool IsSamePlace(const Vec3& a, const Vec3& b) {
  // Compares squared lengths, which saves a root; places up to about 0.00001 metres apart count as
  // the same.
  return glm::dot(a - b, a - b) < 9.9999994e-11f;
}

}  // namespace

REGISTER_TYPE(CarTargetPoint);
REGISTER_TYPE(EndPointController);
REGISTER_TYPE(CarsNavigation);

void CarTargetPoint::OnTriggerEnter(SceneObject& other) {
  if (auto* car = other.FindComponent<ObstacleCar>()) onPointEntered.Raise(id, *car);
}

void EndPointController::OnTriggerEnter(SceneObject& other) {
  if (auto* car = other.FindComponent<ObstacleCar>()) OnEndPathReached.Raise(*car);
}

void CarsNavigation::Describe(Fields& field) {
  field("startPoints", startPoints);
  field("targetPoints", targetPoints);
  field("roadSide", roadSide);
}

void CarsNavigation::SetStartTarget(ObstacleCar& car, bool withAligin) const {
  car.SetTarget(PositionOf(0), roadSide, withAligin);
}

void CarsNavigation::SetCarsToStartPoints(const std::vector<Ref<ObstacleCar>>& cars) const {
  for (size_t i = 0; i < std::min(cars.size(), startPoints.size()); ++i) {
    SetCarPosition(*cars[i], startPoints[i]->GetTransform());
    cars[i]->Object().SetActive(true);
    // A start point with id 2 sends its car to target 3. Its id must be below that of the last
    // target, or the lookup of the next one throws.
    UpdateCarTargetPoint(startPoints[i]->Id(), *cars[i], true);
  }
}

void CarsNavigation::SetCarPosition(const ObstacleCar& car, const Transform& place) {
  car.GetTransform().SetPosition(place.Position());
}

void CarsNavigation::UpdateCarTargetPoint(int id, ObstacleCar& car, bool withAligin) const {
  if (CanUpdatePoint(id, car)) car.SetTarget(NextTargetPoint(id), roadSide, withAligin);
}

void CarsNavigation::CarEnteredPoint(int id, ObstacleCar& car) const {
  // Asked first because looking up a target past the last one would throw.
  if (NextPointExist(id)) {
    UpdateCarTargetPoint(id, car, false);
  } else {
    onPathEnded.Raise(car);
  }
}

void CarsNavigation::OnCreate() {
  // Only target points are listened to; start points just supply a place and an id.
  for (const Ref<CarTargetPoint>& point : targetPoints) {
    Listen(point->onPointEntered, [this](int id, ObstacleCar& car) { CarEnteredPoint(id, car); });
  }
}

bool CarsNavigation::CanUpdatePoint(int id, const ObstacleCar& car) const {
  // A car heading for point 1 that enters point 1 is sent to 2. One heading for 3 that touches 1
  // keeps its target, since 3 is greater than 1.
  return !IsPointNext(id, car) && IsCarFollowPreviousPoin(id, car);
}

bool CarsNavigation::IsPointNext(int id, const ObstacleCar& car) const {
  return IsSamePlace(car.CurrentTarger(), NextTargetPoint(id));
}

bool CarsNavigation::IsCarFollowPreviousPoin(int id, const ObstacleCar& car) const {
  // A target that is not in this lane gives -1, which is below every valid id, so such a car is
  // taken on.
  return GetIdByTarget(car.CurrentTarger()) <= id;
}

int CarsNavigation::GetIdByTarget(const Vec3& target) const {
  for (const Ref<CarTargetPoint>& point : targetPoints) {
    if (IsSamePlace(point->GetTransform().Position(), target)) return point->Id();
  }
  return -1;
}
