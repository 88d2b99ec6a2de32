/*
 * Leads a bot by moving a target object along the circuit. Each frame it first announces its id
 * through the enemyID asset, then places the target in one of two styles, either a speed-dependent
 * distance ahead or on the next waypoint. Both styles end in CatchUp, which advances
 * progressDistance once the bot has passed that place. The position is stored last, for the next
 * frame's speed.
 */
#include "race/route/WaypointProgressTracker.h"

#include "engine/core/Clock.h"

REGISTER_TYPE(WaypointProgressTracker);

void WaypointProgressTracker::Describe(Fields& field) {
  field("circuit", circuit);
  field("lookAheadForTargetOffset", lookAheadForTargetOffset);
  field("lookAheadForTargetFactor", lookAheadForTargetFactor);
  field("lookAheadForSpeedOffset", lookAheadForSpeedOffset);
  field("lookAheadForSpeedFactor", lookAheadForSpeedFactor);
  field("progressStyle", progressStyle);
  field("pointToPointThreshold", pointToPointThreshold);
  field("target", target);
  field("enemyID", enemyID);
  field("id", id);
  field.State("progressDistance", progressDistance);
  field.State("progressNum", progressNum);
  field.State("speed", speed);
  field.State("_num", _num);
}

void WaypointProgressTracker::OnStart() {
  if (!target) target = &SceneObject::Create(Object().name + " Waypoint Target");
  // Without this the first measured speed would count the way from the origin.
  lastPosition = GetTransform().Position();
  Reset();
}

void WaypointProgressTracker::Reset() {
  progressDistance = 0;
  progressNum = 0;
  // LeadPointToPoint measures the distance to the target before it places it, so the target must
  // already stand on the first waypoint.
  if (progressStyle == ProgressStyle::PointToPoint && circuit->Length() > 0) TargetWaypoint();
}

void WaypointProgressTracker::OnFrame() {
  if (circuit->Length() == 0) return;
  // Must precede the queries below, which report the stretch to whichever tracker the asset names
  // at that moment.
  enemyID->id = id;
  if (progressStyle == ProgressStyle::SmoothAlongRoute) {
    LeadAlongRoute();
  } else {
    LeadPointToPoint();
  }
  lastPosition = GetTransform().Position();
}

void WaypointProgressTracker::LeadAlongRoute() {
  if (const float seconds = Clock::FrameTime(); seconds > 0) {
    // The frame time is also the blending weight. Moving 0.1 metres in 0.02 seconds is 5 metres a
    // second, which lifts a speed of 0 to 0.1. A frame of no length is left out, as it would
    // divide by zero.
    speed = Lerp(speed, glm::distance(lastPosition, GetTransform().Position()) / seconds, seconds);
  }
  // With the default settings and a speed of 10, the target lies 6 metres past the progress and
  // its direction is taken at 12.
  const RoutePoint targetPoint = circuit->GetRoutePoint(
      progressDistance + lookAheadForTargetOffset + lookAheadForTargetFactor * speed);
  const RoutePoint speedPoint = circuit->GetRoutePoint(progressDistance + lookAheadForSpeedOffset +
                                                       lookAheadForSpeedFactor * speed);
  target->transform.SetPosition(targetPoint.position);
  target->transform.SetRotation(LookAlong(speedPoint.direction));
  CatchUp(0.5f);
}

void WaypointProgressTracker::LeadPointToPoint() {
  const float distance = glm::distance(target->transform.Position(), GetTransform().Position());
  if (distance < pointToPointThreshold) {
    // After the last waypoint comes the first again. The size is not zero here, because OnFrame
    // has already turned away a circuit without length.
    progressNum = (progressNum + 1) % static_cast<int>(circuit->Waypoints().size());
  }
  TargetWaypoint();
  CatchUp(1);
}

void WaypointProgressTracker::TargetWaypoint() {
  const Transform& waypoint = circuit->Waypoints().at(progressNum)->transform;
  target->transform.SetPosition(waypoint.Position());
  target->transform.SetRotation(waypoint.Rotation());
}

void WaypointProgressTracker::CatchUp(float share) {
  const RoutePoint progressPoint = circuit->GetRoutePoint(progressDistance);
  const Vec3 toPoint = progressPoint.position - GetTransform().Position();
  // A negative product means that the progress point lies behind the bot, so progress never runs
  // backwards. For a bot 2 metres past it, a share of 0.5 adds 1 metre. The sum keeps growing over
  // the laps, and the circuit wraps it.
  if (glm::dot(toPoint, progressPoint.direction) < 0) {
    progressDistance += glm::length(toPoint) * share;
  }
}
