/*
 * Adds up the straight gaps between neighbouring children, in child order, to give each waypoint
 * its distance from the start and the parent the length of the closed loop.
 */
#include "race/route/WayPoints.h"

namespace {

float Gap(const SceneObject* from, const SceneObject* to) {
  return glm::distance(from->transform.Position(), to->transform.Position());
}

}  // namespace

REGISTER_TYPE(WayPoint);
REGISTER_TYPE(WayPoints);

void WayPoint::Describe(Fields& field) {
  field("sideOffset", sideOffset);
  field("upDownOffset", upDownOffset);
  field.State("fulldist", fulldist);
}

void WayPoints::Describe(Fields& field) {
  field("typeTrace", typeTrace);
  field.State("fullDist", fullDist);
}

void WayPoints::OnCreate() {
  // A ring keeps its distances at 0 unless DistCalculate is called from elsewhere.
  if (typeTrace == TypeTrace::line) DistCalculate();
}

void WayPoints::DistCalculate() {
  const std::vector<SceneObject*>& chain = Object().Children();
  fullDist = 0;
  for (size_t k = 1; k < chain.size(); ++k) {
    fullDist += Gap(chain[k - 1], chain[k]);
    chain[k]->GetComponent<WayPoint>().SetFullDistance(fullDist);
  }
  // Waypoints at 0, 10 and 25 metres on a line hold 0, 10 and 25; this closing gap makes the total
  // 50.
  if (!chain.empty()) fullDist += Gap(chain.back(), chain.front());
}
