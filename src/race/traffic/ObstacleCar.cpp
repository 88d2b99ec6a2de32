/*
 * Sends a traffic car to its target through the navigation agent, reports a hit on the player, and
 * rights the car's body after a delay.
 */
#include "race/traffic/ObstacleCar.h"

#include "engine/scene/Application.h"
#include "race/flow/Tags.h"
#include "race/riders/CarUserControl.h"

REGISTER_TYPE(ObstacleCar);

void ObstacleCar::Describe(Fields& field) {
  field("carObject", carObject);
  field("quaternion", quaternion);
  field.State("currentRoadSide", currentRoadSide);
  field.State("currentTarget", currentTarget);
}

void ObstacleCar::SetTarget(const Vec3& targetPoint, Side roadSide, bool withAligin) {
  currentTarget = targetPoint;
  if (withAligin) AliginToParent();
  currentRoadSide = roadSide;
  Agent().ResetPath();
  Agent().SetDestination(targetPoint);
}

void ObstacleCar::OnTriggerEnter(SceneObject& other) {
  if (other.tag != PLAYER_TAG) return;
  auto& rider = other.GetComponent<CarUserControl>();
  // A rider whose `_die` is already set is passed over, so further contacts with him raise no hit.
  if (rider._die) return;
  rider.ToDie();
  onHit.Raise();
}

void ObstacleCar::AliginToParent() {
  // Captures copies instead of `this`, and tests the body once the delay is over, as both may be
  // gone by then.
  Application::CallAfter(DELAY, [body = carObject, resting = quaternion] {
    if (!body) return;
    body->transform.SetLocalRotation(resting);
    body->transform.SetLocalPosition(Vec3(0));
  });
}
