#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace physics {

class Rigidbody;

struct WheelHit {
  Vec3 normal;
  /// By how much the drive exceeds the grip, as a share of the grip.
  float forwardSlip = 0;
  /// The greatest sideways acceleration that steering can ask for, in m/s².
  float sharpestTurn = 0;
};

/// A sprung wheel of the nearest body above it. It feels for the Road layer with a ray, and has no
/// spin of its own: torques turn straight into forces.
class WheelCollider final : public Component {
 public:
  void Describe(Fields& field) override;

  Rigidbody& AttachedBody() const;

  /// As of the last step; empty in the air.
  const std::optional<WheelHit>& GroundHit() const { return groundHit; }

  /// Degrees; positive steers right.
  float steerAngle = 0;
  /// Newton metres.
  float motorTorque = 0;
  float brakeTorque = 0;

 private:
  friend class Chassis;

  float radius = 0.05f;
  /// Metres from the wheel's object down to the road: with the spring slack, and at the bump stop.
  float slackHeight = 0.127f;
  float leastHeight = 0.075f;
  /// Newtons per metre, and per metre a second.
  float spring = 90000;
  float damper = 6000;
  /// The greatest forces as multiples of the load: when rolling, and along a locked wheel.
  float grip = 1.5f;
  float lockedGrip = 0.8f;
  /// The sharpest turn, as a multiple of what presses the body onto the road. The steering angle
  /// yields as it nears that, so a fast body runs wide where a slower one gets round.
  float cornering = 100;

  std::optional<WheelHit> groundHit;
};

}  // namespace physics
