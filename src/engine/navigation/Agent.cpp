/*
 * Moves its object by way of a slot in the surface's crowd. Enabling bakes the surface if need be,
 * claims the slot and joins the surface's list of agents; disabling gives both back. In a physics
 * step the crowd moves first, then TakeStep turns its position and velocity into a pose on the
 * road. ShowBetweenSteps blends the last two poses for the frame being drawn.
 */
#include "engine/navigation/Agent.h"

#include <recastnavigation/DetourCrowd.h>

#include "engine/navigation/Surface.h"
#include "engine/physics/Raycast.h"

namespace navigation {
namespace {

constexpr float kHeight = 2;
/// The mesh only roughly follows the road, which is looked for this far above and below it.
constexpr float kRoadReach = 3;
/// Shares of the way to the new heading and slope that one step covers.
constexpr float kTurnPerStep = 0.2f;
constexpr float kTiltPerStep = 0.4f;
/// Metres a second below which an agent no longer turns.
constexpr float kCrawl = 0.5f;

Vec3 Level(const Vec3& v) {
  return {v.x, 0, v.z};
}

Vec3 FromArray(const float* xyz) {
  return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace

REGISTER_TYPE_AS(Agent, "NavigationAgent");

void Agent::Describe(Fields& field) {
  field("speed", speed);
  field("acceleration", acceleration);
  field("radius", radius);
  field.State("isStopped", isStopped);
}

void Agent::SetDestination(const Vec3& destination) {
  dtCrowd& crowd = *surface->crowd;
  dtPolyRef polygon = 0;
  Vec3 nearest;
  crowd.getNavMeshQuery()->findNearestPoly(&destination.x, crowd.getQueryHalfExtents(),
                                           crowd.getFilter(0), &polygon, &nearest.x);
  // The polygon is still 0 when none lies within the search box around the destination, and the
  // crowd refuses a target without a polygon.
  if (!crowd.requestMoveTarget(slot, polygon, &nearest.x)) {
    throw std::runtime_error("The destination of '" + Object().Path() + "' is off the surface");
  }
  // Only the first destination after enabling turns the object at once; with later ones TakeStep
  // brings the heading round bit by bit.
  if (heading != Vec3(0)) return;
  heading = Direction(Level(destination - current.position));
  previous = current = OnTheRoad(current.position);
  ShowBetweenSteps(1);
}

void Agent::ResetPath() {
  if (surface) surface->crowd->resetMoveTarget(slot);
}

void Agent::SetSpeed(float metresPerSecond) {
  speed = metresPerSecond;
  ApplySettings();
}

void Agent::Stop() {
  isStopped = true;
  ApplySettings();
}

void Agent::OnEnable() {
  Surface& ground = Surface::Current();
  ground.Bake();
  previous = current = {GetTransform().Position(), GetTransform().Rotation()};
  heading = Vec3(0);
  const dtCrowdAgentParams unset{};
  slot = ground.crowd->addAgent(&current.position.x, &unset);
  if (slot == kNoSlot) throw std::runtime_error("The surface has no room for another agent");
  // Must come before ApplySettings, which does nothing without a surface and would leave the agent
  // with the zeroed settings it was added with.
  surface = &ground;
  ground.agents.emplace_back(this);
  ApplySettings();
}

void Agent::OnDisable() {
  // Still null when OnEnable threw before it had a slot, so there is nothing to give back.
  if (!surface) return;
  surface->crowd->removeAgent(slot);
  std::erase(surface->agents, this);
  surface = nullptr;
}

void Agent::ApplySettings() const {
  // A speed set while the agent is disabled is kept in the field and reaches the crowd when
  // OnEnable calls this.
  if (!surface) return;
  dtCrowdAgentParams settings{};
  settings.radius = radius;
  settings.height = kHeight;
  settings.maxAcceleration = acceleration;
  // A stopped agent keeps its target; the crowd merely brakes it to a top speed of zero.
  settings.maxSpeed = isStopped ? 0 : speed;
  settings.collisionQueryRange = 4 * radius;
  surface->crowd->updateAgentParameters(slot, &settings);
}

Agent::Pose Agent::OnTheRoad(const Vec3& position) const {
  const auto road =
      physics::Raycast(position + kUp * kRoadReach, -kUp, 2 * kRoadReach, {physics::Layer::Road});
  // Without a road in reach the agent keeps the height of the mesh and stays level.
  if (!road) return {position, LookAlong(heading)};
  return {road->point, LookAlong(ProjectOnPlane(heading, road->normal), road->normal)};
}

void Agent::TakeStep() {
  const dtCrowdAgent& moved = *surface->crowd->getAgent(slot);
  const Vec3 velocity = Level(FromArray(moved.vel));
  // At a crawl the direction of the velocity says little. For a turn from (0, 0, 1) towards (1, 0,
  // 0), the first step gives (0.2, 0, 0.8), about 14 degrees round.
  if (glm::length(velocity) > kCrawl)
    heading = Direction(Lerp(heading, Direction(velocity), kTurnPerStep));

  // Uses the heading, which therefore has to be updated first. The old pose becomes the start of
  // the next blend.
  previous = std::exchange(current, OnTheRoad(FromArray(moved.npos)));
  current.rotation = glm::slerp(previous.rotation, current.rotation, kTiltPerStep);
  ShowBetweenSteps(1);
}

void Agent::ShowBetweenSteps(float blend) const {
  GetTransform().SetPosition(Lerp(previous.position, current.position, blend));
  GetTransform().SetRotation(glm::slerp(previous.rotation, current.rotation, blend));
}

}  // namespace navigation
