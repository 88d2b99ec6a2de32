/*
 * Turns waypoints into a chain of straight stretches, each with its distance from the start and
 * its heading. A position becomes metres along that chain and metres to its right. Headings are
 * blended between the middles of stretches, so the road's direction turns gradually instead of
 * jumping at a waypoint.
 */
#include "Course.h"

#include <algorithm>
#include <cmath>

namespace {

float AngleFrom(float heading, const Vec3& direction) {
  // The remainder picks the shorter way round: from 3 to -3 radians is about 0.28, not -6.
  return std::remainder(std::atan2(direction.x, direction.z) - heading, glm::two_pi<float>());
}

}  // namespace

Course::Course(const std::vector<Ref<SceneObject>>& waypoints) {
  float station = 0;
  float heading = 0;
  for (size_t i = 1; i < waypoints.size(); ++i) {
    const Vec3 start = waypoints[i - 1]->transform.Position();
    const Vec3 span = waypoints[i]->transform.Position() - start;
    // Adds up turns without wrapping, so that neighbouring headings can be blended across a half
    // turn.
    heading += AngleFrom(heading, span);
    stretches.push_back({start, Direction(span), station, glm::length(span), heading});
    station += glm::length(span);
  }
}

Course::Place Course::Locate(const Vec3& position) const {
  // Needs at least one stretch, hence two waypoints. The station is not clamped, so a position
  // before the start gives a negative one.
  const Stretch& nearest = *std::ranges::min_element(stretches, {}, [&](const Stretch& each) {
    return glm::distance(each.start + each.direction * each.length / 2.f, position);
  });
  const Vec3 fromStart = position - nearest.start;
  return {nearest.station + glm::dot(fromStart, nearest.direction),
          glm::dot(fromStart, Direction(glm::cross(kUp, nearest.direction)))};
}

float Course::Heading(float station) const {
  const auto next = std::ranges::upper_bound(stretches, station, {}, &Stretch::Middle);
  // Before the first middle and after the last the heading stays constant; past these checks,
  // next[-1] exists. Middles at 10 and 30 with headings 0 and 0.4 give 0.1 at station 15.
  if (next == stretches.begin()) return next->heading;
  if (next == stretches.end()) return stretches.back().heading;
  const Stretch& last = next[-1];
  return Lerp(last.heading, next->heading, InverseLerp(last.Middle(), next->Middle(), station));
}

float Course::AngleTo(const Vec3& direction, float station) const {
  return AngleFrom(Heading(station), direction);
}
