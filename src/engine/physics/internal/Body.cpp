/*
 * Mirrors a Rigidbody in Bullet's world for as long as the Body exists. Before a step, PrepareStep
 * takes up teleports, adds gravity and forces to the velocity, lets the chassis work on it and
 * hands the result to Bullet; FinishStep reads the outcome back, and Show blends the last two
 * poses into the transform. The poses kept here are those of the object's origin while Bullet's is
 * at the centre of mass, so each crossing multiplies by `centre` or its inverse.
 */
#include "engine/physics/internal/Body.h"

#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/internal/Solids.h"

namespace physics {
namespace {

const Vec3 kGravity{0, -9.81f, 0};
/// A limb is thinner than the way it travels in a step; this sphere is swept to keep it above
/// ground.
constexpr float kLimbSweepRadius = 0.04f;
/// Seconds: a joint's damping in proportion to its stiffness.
constexpr float kJointDampingTime = 0.03f;

// The order matters: the first collider decides the body's layer and friction, and the first piece
// its default centre of mass.
std::vector<Collider*> SolidColliders(const Rigidbody& rigidbody) {
  std::vector<Collider*> colliders = rigidbody.Object().FindComponents<Collider>();
  std::erase_if(colliders, [](Collider* each) { return each->trigger || !each->IsEnabled(); });
  return colliders;
}

Vec3 Limited(const Vec3& v, float length) {
  return glm::length(v) > length ? Direction(v) * length : v;
}

}  // namespace

// Has to hold before a Body is made, since the constructor throws when there is no solid collider.
bool Body::IsNeededFor(const Rigidbody& rigidbody) {
  const std::vector<Collider*> colliders = SolidColliders(rigidbody);
  return !colliders.empty() && !(rigidbody.kinematic && colliders[0]->layer == Layer::Ragdoll);
}

Body::Body(Rigidbody& rigidbody)
    : rigidbody(rigidbody), shape(rigidbody.Object()), chassis(rigidbody) {
  const Collider& first = *SolidColliders(rigidbody).at(0);
  solid = std::make_unique<btRigidBody>(AssembleParts());
  solid->setFriction(first.friction);
  solid->setUserPointer(&rigidbody.Object());
  // Bullet would otherwise put a resting body to sleep, and setting its velocity does not wake it.
  if (!rigidbody.kinematic) solid->setActivationState(DISABLE_DEACTIVATION);
  if (first.layer == Layer::Ragdoll) {
    solid->setCcdMotionThreshold(kLimbSweepRadius);
    solid->setCcdSweptSphereRadius(kLimbSweepRadius);
  }
  // Comes before the body enters the world, which works out its bounds from this transform.
  Place(PoseOf(rigidbody.Object()));

  Solids::Get().World().addRigidBody(solid.get(), LayerMask{first.layer}.bits,
                                     LayersHitBy(first.layer).bits);
  Solids::Get().bodies.push_back(this);
  if (const auto* joint = rigidbody.FindComponent<RagdollJoint>()) Attach(*joint);
}

Body::~Body() {
  std::erase(Solids::Get().bodies, this);
  Solids::Get().Remove(*solid);
}

btRigidBody::btRigidBodyConstructionInfo Body::AssembleParts() {
  for (const Collider* collider : SolidColliders(rigidbody)) collider->Build(shape);
  centre.position = rigidbody.centreOfMass.value_or(shape.Pieces().at(0).pose.position);
  for (const Shape::Piece& piece : shape.Pieces()) {
    // Pieces move into the space of the centre of mass: with the centre at y 0.5, a piece at 0.8
    // lands at 0.3.
    compound.addChildShape(ToBullet(centre.Inverse() * piece.pose), piece.form.get());
  }

  // To Bullet, zero mass means a body that nothing can push.
  const float mass = rigidbody.kinematic ? 0 : rigidbody.mass;
  btVector3 inertia;
  compound.calculateLocalInertia(mass, inertia);
  if (rigidbody.inertia && mass > 0) inertia = ToBullet(*rigidbody.inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &compound, inertia);
  info.m_linearDamping = rigidbody.drag;
  info.m_angularDamping = rigidbody.angularDrag;
  return info;
}

void Body::Attach(const RagdollJoint& joint) {
  const Body* parent = joint.connectedBody->body.get();
  // The constructor is the one place that attaches, so the parent's Body must be there before the
  // bone's, or the bone stays loose.
  if (!parent) return;
  // Built from the rest rotation, not the current one, so that angle zero is the rest pose even if
  // the bone is bent by now.
  const Pose socket{parent->pose.Inverse().ToWorld(pose.position), joint.restRotation};
  // The bone comes first because Bullet measures the angles of the first body in the second.
  auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
      *solid, *parent->solid, ToBullet(centre.Inverse()),
      ToBullet(parent->centre.Inverse() * socket));
  constraint->setAngularLowerLimit(ToBullet(glm::radians(joint.min)));
  constraint->setAngularUpperLimit(ToBullet(glm::radians(joint.max)));
  // Axes 3 to 5 are the angles. The linear axes 0 to 2 keep Bullet's default limits of zero, which
  // pin the bone's origin to the socket.
  for (const int angularAxis : {3, 4, 5}) {
    constraint->enableSpring(angularAxis, true);
    constraint->setStiffness(angularAxis, joint.stiffness);
    constraint->setDamping(angularAxis, joint.stiffness * kJointDampingTime);
  }
  Solids::Get().Join(std::move(constraint));
}

void Body::PrepareStep() {
  // Comes before the kinematic exit, because following the transform is how a kinematic body
  // moves.
  FollowTeleport();
  if (rigidbody.kinematic) return;

  // A body of 2 kg with 10 N upwards gets -9.81 + 5 = -4.81 m/s² along y.
  const Vec3 acceleration = kGravity + rigidbody.force / rigidbody.mass;
  chassis.FeelRoad({pose * centre, solid->getInvMass(),
                    FromBullet(solid->getInvInertiaTensorWorld()), acceleration});
  rigidbody.velocity += acceleration * Clock::kPhysicsStep;
  DropForces();
  // Runs after gravity and forces have joined the velocity, so that grip and bump stops can
  // counter them within the same step.
  chassis.HoldRoad();

  solid->setLinearVelocity(ToBullet(rigidbody.velocity));
  solid->setAngularVelocity(ToBullet(rigidbody.angularVelocity));
}

void Body::FinishStep() {
  if (rigidbody.kinematic) return;
  rigidbody.velocity = FromBullet(solid->getLinearVelocity());
  rigidbody.angularVelocity =
      Limited(FromBullet(solid->getAngularVelocity()), rigidbody.maxAngularSpeed);
  // The old pose moves to `previousPose` as the new one takes its place.
  previousPose = std::exchange(pose, FromBullet(solid->getWorldTransform()) * centre.Inverse());
  Show(1);
}

void Body::Show(float blend) {
  if (rigidbody.kinematic) return;
  // A transform set since the last showing wins over the blend, and in FinishStep over the step's
  // outcome as well.
  FollowTeleport();
  Transform& transform = rigidbody.GetTransform();
  transform.SetPosition(Lerp(previousPose.position, pose.position, blend));
  transform.SetRotation(glm::slerp(previousPose.rotation, pose.rotation, blend));
  // Read back instead of computed, because FollowTeleport compares exactly and rounding on the way
  // through the transform would pass for a teleport.
  shownLocalPose = LocalPose();
}

void Body::FollowTeleport() {
  if (LocalPose() == shownLocalPose) return;
  Place(PoseOf(rigidbody.Object()));
  // Rays look bodies up by their bounds, so one cast before the next step needs these to be fresh.
  Solids::Get().World().updateSingleAabb(solid.get());
}

void Body::Place(const Pose& newPose) {
  // Equal poses keep Show from sliding the object across the gap.
  previousPose = pose = newPose;
  shownLocalPose = LocalPose();
  solid->setCenterOfMassTransform(ToBullet(pose * centre));
}

Pose Body::LocalPose() const {
  const Transform& transform = rigidbody.GetTransform();
  return {transform.LocalPosition(), transform.LocalRotation()};
}

}  // namespace physics
