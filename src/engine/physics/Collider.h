#pragma once

#include <memory>

#include "engine/physics/Layer.h"
#include "engine/physics/Pose.h"
#include "engine/scene/Component.h"

namespace physics {

class Scenery;
class Sensor;
class Shape;

/// Gives an object a solid form, or a trigger volume that only reports what enters it. A collider
/// follows its object when a Rigidbody is on or above that, or when its layer is Traffic; any other
/// is placed once, when it is enabled.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  void Describe(Fields& field) override;

  /// Adds the collider's pieces, in its object's own space.
  virtual void Build(Shape& shape) const = 0;

  bool trigger = false;
  Layer layer = Layer::Default;
  /// The frictions of two touching colliders are multiplied.
  float friction = 0.5f;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<Scenery> scenery;
  std::unique_ptr<Sensor> sensor;
};

/// Where an object is in the world, without its scale.
Pose PoseOf(const SceneObject& object);

}  // namespace physics
