/*
 * Keeps the one simulation world and the colliders in it that have no body. Scenery makes a
 * collision object for each piece of its shape, registers it with that world and, on FollowObject,
 * moves it to where the scene object is now. The world holds plain pointers, so parts and joints
 * must be taken out of it before they are freed.
 */
#include "engine/physics/internal/Solids.h"

namespace physics {
namespace {

/// A race needs a fraction of the several megabytes that Bullet would set aside.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  // These sizes count elements, not bytes; when a pool is full, Bullet allocates from the heap.
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

Scenery::Scenery(const Collider& collider, bool moves) : object(collider.Object()), shape(object) {
  collider.Build(shape);
  for (const Shape::Piece& piece : shape.Pieces()) {
    btCollisionObject& part = *parts.emplace_back(std::make_unique<btCollisionObject>());
    part.setCollisionShape(piece.form.get());
    part.setWorldTransform(ToBullet(PoseOf(object) * piece.pose));
    part.setFriction(collider.friction);
    part.setUserPointer(&collider.Object());
    part.setActivationState(ISLAND_SLEEPING);
    Solids::Get().World().addCollisionObject(&part, LayerMask{collider.layer}.bits,
                                             LayersHitBy(collider.layer).bits);
  }
  if (moves) Solids::Get().movingScenery.push_back(this);
}

Scenery::~Scenery() {
  // Finds nothing to erase for scenery that was built as standing still.
  std::erase(Solids::Get().movingScenery, this);
  for (const auto& part : parts) Solids::Get().World().removeCollisionObject(part.get());
}

void Scenery::FollowObject() {
  for (size_t i = 0; i < parts.size(); ++i) {
    parts[i]->setWorldTransform(ToBullet(PoseOf(object) * shape.Pieces()[i].pose));
    // Sleeping parts are skipped when Bullet refreshes bounds in a step, so a moved part would
    // keep its old ones without this call.
    Solids::Get().World().updateSingleAabb(parts[i].get());
  }
}

Solids& Solids::Get() {
  // Never destroyed, like the scene objects whose colliders it holds.
  static Solids& solids = *new Solids;
  return solids;
}

Solids::Solids() : configuration(SmallPools()) {
  // Bodies apply gravity themselves, so that their wheels can hold against it.
  world.setGravity({0, 0, 0});
  world.setForceUpdateAllAabbs(false);
  world.getSolverInfo().m_numIterations = 20;
}

void Solids::Join(std::unique_ptr<btTypedConstraint> joint) {
  world.addConstraint(joints.emplace_back(std::move(joint)).get());
}

void Solids::Remove(btRigidBody& body) {
  // Joints go before the body, since each refers to both of its bodies. Each one leaves the world
  // inside the predicate, because erase_if then destroys it.
  std::erase_if(joints, [&](const auto& joint) {
    const bool holdsBody = &joint->getRigidBodyA() == &body || &joint->getRigidBodyB() == &body;
    if (holdsBody) world.removeConstraint(joint.get());
    return holdsBody;
  });
  world.removeRigidBody(&body);
}

}  // namespace physics
