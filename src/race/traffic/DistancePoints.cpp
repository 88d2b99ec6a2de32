/*
 * Turns trigger contacts into numbered progress along the road. A trigger entered by a listened
 * object passes it on with the trigger's number; the observer stores that number on the object and
 * then raises the event for its kind, player or car.
 */
#include "race/traffic/DistancePoints.h"

#include "engine/core/Strings.h"

REGISTER_TYPE(ListenedDistancePlayer);
REGISTER_TYPE(ListenedDistanceCar);
REGISTER_TYPE(DistancePointTrigger);
REGISTER_TYPE(DistancePointsObserver);

void ListenedDistanceCar::Describe(Fields& field) {
  field("car", car);
  field.State("currentPoint", CurrentPoint());
}

void DistancePointTrigger::OnCreate() {
  // A name that does not parse as a number gives 0, which is also the point of an object that has
  // entered none yet.
  id = ParseNumber<int>(Object().name).value_or(0);
}

void DistancePointTrigger::OnTriggerEnter(SceneObject& other) {
  if (auto* listened = other.FindComponent<AbstractListenedDistanceObject>()) {
    onTriggerEnter.Raise(*listened, id);
  }
}

void DistancePointsObserver::Describe(Fields& field) {
  field("distancePointsTriggers", distancePointsTriggers);
}

void DistancePointsObserver::OnCreate() {
  for (const Ref<DistancePointTrigger>& trigger : distancePointsTriggers) {
    Listen(trigger->onTriggerEnter, std::bind_front(&DistancePointsObserver::OnPointEntered, this));
  }
}

void DistancePointsObserver::OnPointEntered(AbstractListenedDistanceObject& listened,
                                            int pointId) const {
  // Stored before the events go out: the car's event reads the number back from the car, and the
  // player's event carries no number of its own.
  listened.SetDistancePoint(pointId);
  CheckPlayerEntered(listened);
  CheckCarEntered(listened);
}

void DistancePointsObserver::CheckPlayerEntered(AbstractListenedDistanceObject& listened) const {
  if (auto* player = dynamic_cast<ListenedDistancePlayer*>(&listened)) {
    onPlayerEnteredPoint.Raise(*player);
  }
}

void DistancePointsObserver::CheckCarEntered(AbstractListenedDistanceObject& listened) const {
  if (auto* car = dynamic_cast<ListenedDistanceCar*>(&listened)) {
    onCarEnterdPoint.Raise(*car, car->CurrentPoint());
  }
}
