#include <algorithm>

#include "race/traffic/DistancePoints.h"

/// Watches one side of the road for cars just ahead of the player.
class CarDistanceCalculating final : public Component {
 public:
  void Describe(Fields& field) override {
    field("sideTarget", sideTarget);
    field("observer", observer);
    field("minDistanceValue", minDistanceValue);
    field("maxDistanceValue", maxDistanceValue);
    field.State("isCarNear", isCarNear);
    field.State("currentPlayerPoint", currentPlayerPoint);
    field.State("carList", carList);
  }

  /// Raised at every point that the player or a car of this side enters.
  Event<bool> onFindedNearestCar;

 private:
  void OnCreate() override {
    Listen(observer->onPlayerEnteredPoint,
           std::bind_front(&CarDistanceCalculating::PlayerPointEntered, this));
    Listen(observer->onCarEnterdPoint,
           std::bind_front(&CarDistanceCalculating::CarPointEntered, this));
  }

  void PlayerPointEntered(const ListenedDistancePlayer& player) {
    currentPlayerPoint = player.CurrentPoint();
    CalculateDistance();
  }

  void CarPointEntered(ListenedDistanceCar& car, int point) {
    if (car.RoadSide() != sideTarget) return;
    UpdateCarsList(car, point);
    CalculateDistance();
  }

  void UpdateCarsList(ListenedDistanceCar& car, int point) {
    if (currentPlayerPoint < point) {
      AddCarToList(car);
    } else {
      RemoveCarFromlist(car);
    }
  }

  void AddCarToList(ListenedDistanceCar& car) {
    if (std::count(carList.begin(), carList.end(), &car) == 0) carList.emplace_back(&car);
  }

  void RemoveCarFromlist(ListenedDistanceCar& car) { std::erase(carList, &car); }

  bool IsCarNear(const ListenedDistanceCar& car) const {
    const int distance = car.CurrentPoint() - currentPlayerPoint;
    return distance >= minDistanceValue && distance <= maxDistanceValue;
  }

  void CalculateDistance() {
    isCarNear = std::ranges::any_of(carList, [this](const auto& car) { return IsCarNear(*car); });
    onFindedNearestCar.Raise(isCarNear);
  }

  Side sideTarget = Side::Left;
  Ref<DistancePointsObserver> observer;
  /// In distance points ahead of the player.
  int minDistanceValue = 0;
  int maxDistanceValue = 3;

  bool isCarNear = false;
  int currentPlayerPoint = 0;
  /// The cars that were ahead of the player when they last entered a point.
  std::vector<Ref<ListenedDistanceCar>> carList;
};
REGISTER_TYPE(CarDistanceCalculating);

/// Shows a sign while a car is near.
class DangerView final : public Component {
 public:
  void Describe(Fields& field) override {
    field("dangerView", dangerView);
    field("distanceCalculating", distanceCalculating);
  }

 private:
  void OnCreate() override {
    Listen(distanceCalculating->onFindedNearestCar,
           [this](bool isDanger) { UpdateView(isDanger); });
  }

  void UpdateView(bool isDanger) const { dangerView->SetActive(isDanger); }

  Ref<SceneObject> dangerView;
  Ref<CarDistanceCalculating> distanceCalculating;
};
REGISTER_TYPE(DangerView);
