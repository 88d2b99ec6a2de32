#include "engine/physics/internal/ContactReporter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Sensors.h"
#include "engine/physics/internal/Solids.h"

namespace physics {
namespace {

/// Metres within which two solids count as touching.
constexpr float kTouchDistance = 0.01f;
/// Two bodies that stay in contact collide anew after this many steps; else they would jam.
constexpr int kStepsUntilNewCollision = 25;

/// Calls `hook(listener, other)` for the listeners of each of two objects.
template <class Hook>
void TellBoth(SceneObject& a, SceneObject& b, Hook hook) {
  const auto tell = [&](SceneObject& object, SceneObject& other) {
    // By index: a hook may add components.
    for (size_t i = 0; i < object.Components().size(); ++i) {
      Component& component = *object.Components()[i];
      auto* listener = dynamic_cast<ContactListener*>(&component);
      if (!listener || !component.IsActiveAndEnabled() || component.IsDoomed()) continue;
      Log::Guard([&] { hook(*listener, other); });
    }
  };
  tell(a, b);
  tell(b, a);
}

bool IsLimb(const btCollisionObject& solid) {
  return solid.getBroadphaseHandle()->m_collisionFilterGroup == LayerMask{Layer::Ragdoll}.bits;
}

SceneObject& ObjectOf(const btCollisionObject& solid) {
  return *static_cast<SceneObject*>(solid.getUserPointer());
}

}  // namespace

void ContactReporter::Report() {
  collisions.BeginStep();
  overlaps.BeginStep();
  FindCollisions();
  Sensor::FindOverlaps([this](SceneObject& a, SceneObject& b) { overlaps.Add(a, b, {}); });
  ReportCollisions();
  ReportOverlaps();
}

void ContactReporter::FindCollisions() {
  btDispatcher& dispatcher = *Solids::Get().World().getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject& a = *manifold.getBody0();
    const btCollisionObject& b = *manifold.getBody1();
    if (manifold.getNumContacts() == 0 || IsLimb(a) || IsLimb(b)) continue;
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      if (point.getDistance() > kTouchDistance && point.getAppliedImpulse() <= 0) continue;
      collisions.Add(ObjectOf(a), ObjectOf(b), FromBullet(point.getPositionWorldOnA()));
    }
  }
}

void ContactReporter::ReportCollisions() const {
  for (const Touch& touch : collisions.current) {
    const bool betweenBodies =
        touch.a->FindComponent<Rigidbody>() && touch.b->FindComponent<Rigidbody>();
    const bool isNew = betweenBodies ? touch.age % kStepsUntilNewCollision == 0 : touch.age == 0;
    TellBoth(*touch.a, *touch.b, [&](ContactListener& listener, SceneObject& other) {
      const Collision collision{other, other.FindComponent<Rigidbody>(), touch.point};
      if (isNew) listener.OnCollisionEnter(collision);
      listener.OnCollisionStay(collision);
    });
  }
}

void ContactReporter::ReportOverlaps() const {
  for (const Touch& touch : overlaps.previous) {
    if (!touch.a || !touch.b || Find(overlaps.current, touch.a.Get(), touch.b.Get())) continue;
    TellBoth(*touch.a, *touch.b, std::mem_fn(&ContactListener::OnTriggerExit));
  }
  for (const Touch& touch : overlaps.current) {
    if (touch.age > 0) continue;
    TellBoth(*touch.a, *touch.b, std::mem_fn(&ContactListener::OnTriggerEnter));
  }
}

const ContactReporter::Touch* ContactReporter::Find(const std::vector<Touch>& touches,
                                                    const SceneObject* a, const SceneObject* b) {
  const auto found = std::ranges::find_if(touches, [&](const Touch& touch) {
    return (touch.a.Get() == a && touch.b.Get() == b) || (touch.a.Get() == b && touch.b.Get() == a);
  });
  return found == touches.end() ? nullptr : &*found;
}

void ContactReporter::Touches::BeginStep() {
  previous.swap(current);
  current.clear();
}

void ContactReporter::Touches::Add(SceneObject& a, SceneObject& b, const Vec3& point) {
  if (Find(current, &a, &b)) return;
  const Touch* earlier = Find(previous, &a, &b);
  current.push_back({&a, &b, point, earlier ? earlier->age + 1 : 0});
}

}  // namespace physics
