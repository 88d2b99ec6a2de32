/*
 * Measures a racer's progress for GlobOrder and shows the place that it hands back. Progress is
 * the last waypoint passed and the distance from it.
 */
#include "race/places/ProvNumbers.h"

#include "engine/ui/Text.h"
#include "race/flow/Tags.h"
#include "race/respawn/LongboardSpawn.h"
#include "race/route/WaypointCircuit.h"
#include "race/route/WaypointProgressTracker.h"

REGISTER_TYPE(ProvNumbers);

void ProvNumbers::Describe(Fields& field) {
  field("textNumber", textNumber);
  field("characters", characters);
  field.State("position", position);
}

void ProvNumbers::SetTextNumber(int value) {
  position = value;
  textNumber->SetText(std::to_string(value));
}

void ProvNumbers::ShowText(bool show) {
  textNumber->Object().SetActive(show);
}

int ProvNumbers::GetNumberCheckpoint() const {
  if (Object().tag == PLAYER_TAG) {
    const int next = LongboardSpawn::Instance->_wayItr;
    // The player's counter names the next waypoint, so 5 means that 4 was passed; 0 stays 0, as no
    // index lies below it.
    return next > 0 ? next - 1 : next;
  }
  return Object().tag == ENEMY_TAG ? GetComponent<WaypointProgressTracker>()._num : 0;
}

float ProvNumbers::GetLastDistance() const {
  const Transform& waypoint =
      WaypointCircuit::Instance->Waypoints().at(GetNumberCheckpoint())->transform;
  // Counts metres along the waypoint's forward axis, not sideways. Beyond the waypoint the value
  // is negative; squaring turns -3 and -5 into 9 and 25, so the farther racer ranks higher.
  const float along = glm::dot(waypoint.Position() - GetTransform().Position(), waypoint.Forward());
  return along * along;
}
