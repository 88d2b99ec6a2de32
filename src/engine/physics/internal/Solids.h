#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/Shape.h"

namespace physics {

class Body;

/// A solid collider without a body, as the simulation holds it.
class Scenery {
 public:
  Scenery(const Collider& collider, bool moves);
  ~Scenery();

  void FollowObject();

 private:
  const SceneObject& object;
  Shape shape;
  /// One for each piece of the shape.
  std::vector<std::unique_ptr<btCollisionObject>> parts;
};

/// Everything that can be bumped into. Each of Bullet's objects has its SceneObject as its user
/// pointer.
class Solids {
 public:
  static Solids& Get();

  btDiscreteDynamicsWorld& World() { return world; }

  /// Makes two bodies obey `joint` until either leaves.
  void Join(std::unique_ptr<btTypedConstraint> joint);
  void Remove(btRigidBody& body);

  std::vector<Body*> bodies;
  std::vector<Scenery*> movingScenery;

 private:
  Solids();

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<btTypedConstraint>> joints;
};

}  // namespace physics
