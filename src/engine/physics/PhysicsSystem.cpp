#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Body.h"
#include "engine/physics/internal/ContactReporter.h"
#include "engine/physics/internal/Solids.h"

namespace physics {
namespace {

std::vector<Ref<Rigidbody>> waiting;

int Depth(const SceneObject& object) {
  return object.Parent() ? 1 + Depth(*object.Parent()) : 0;
}

}  // namespace

PhysicsSystem::PhysicsSystem() : contacts(std::make_unique<ContactReporter>()) {}
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Admit(Rigidbody& rigidbody) {
  waiting.emplace_back(&rigidbody);
}

void PhysicsSystem::BeforePhysicsStep() {
  for (Body* body : Solids::Get().bodies) body->Show(1);
}

void PhysicsSystem::PhysicsStep() {
  AdmitWaitingBodies();
  Solids& solids = Solids::Get();
  for (Scenery* scenery : solids.movingScenery) scenery->FollowObject();
  for (Body* body : solids.bodies) body->PrepareStep();
  if (!solids.bodies.empty()) solids.World().stepSimulation(Clock::kPhysicsStep, 0);
  for (Body* body : solids.bodies) body->FinishStep();
  contacts->Report();
}

void PhysicsSystem::AfterPhysics(float blend) {
  for (Body* body : Solids::Get().bodies) {
    body->Show(blend);
    // A force added in every frame of a pause would otherwise pile up and strike at its end.
    if (Clock::FrameTime() == 0) body->DropForces();
  }
}

void PhysicsSystem::AdmitWaitingBodies() {
  std::erase_if(waiting, [](const Ref<Rigidbody>& each) { return !each; });
  // Parents come first: joints need them, and a child is placed relative to its parent.
  std::ranges::stable_sort(waiting, {}, [](const auto& each) { return Depth(each->Object()); });
  for (const Ref<Rigidbody>& rigidbody : std::exchange(waiting, {})) {
    if (rigidbody->body || !rigidbody->IsActiveAndEnabled()) continue;
    if (Body::IsNeededFor(*rigidbody)) rigidbody->body = std::make_unique<Body>(*rigidbody);
  }
}

}  // namespace physics
