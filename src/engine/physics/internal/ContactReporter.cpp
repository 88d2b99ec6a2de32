/*
 * Turns Bullet's contacts and the sensors' overlaps into calls on the listeners of both objects
 * after a step. Report first moves the last step's pairs to `previous`, then gathers this step's
 * pairs, and calls listeners only after that, so that no hook runs while Bullet's contacts or the
 * sensors are being walked. Looking a pair up in `previous` gives its age, where zero means new,
 * and an overlap found there but not in `current` has ended.
 */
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
      // Asked just before the call, because an earlier hook may have disabled or doomed this
      // component.
      if (!listener || !component.IsActiveAndEnabled() || component.IsDoomed()) continue;
      Log::Guard([&] { hook(*listener, other); });
    }
  };
  tell(a, b);
  tell(b, a);
}

// Works because Body enters the world with the bits of its layer as its filter group.
bool IsLimb(const btCollisionObject& solid) {
  return solid.getBroadphaseHandle()->m_collisionFilterGroup == LayerMask{Layer::Ragdoll}.bits;
}

// Relies on the solid's user pointer being its SceneObject, as Body's constructor sets it; a null
// pointer would be dereferenced here.
SceneObject& ObjectOf(const btCollisionObject& solid) {
  return *static_cast<SceneObject*>(solid.getUserPointer());
}

}  // namespace

void ContactReporter::Report() {
  collisions.BeginStep();
  overlaps.BeginStep();
  FindCollisions();
  // The same pair can arrive more than once, from several volumes; Add keeps the first.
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
      // Bullet keeps contact points for solids that are merely near. A gap of 0.02 m counts only
      // if the solver pushed at that point, as it may when the solids bounced apart within the
      // step.
      if (point.getDistance() > kTouchDistance && point.getAppliedImpulse() <= 0) continue;
      collisions.Add(ObjectOf(a), ObjectOf(b), FromBullet(point.getPositionWorldOnA()));
    }
  }
}

void ContactReporter::ReportCollisions() const {
  for (const Touch& touch : collisions.current.touches) {
    const bool betweenBodies =
        touch.a->FindComponent<Rigidbody>() && touch.b->FindComponent<Rigidbody>();
    // Two bodies that stay together collide anew at ages 0, 25, 50 and so on; with scenery, only
    // age 0 counts.
    const bool isNew = betweenBodies ? touch.age % kStepsUntilNewCollision == 0 : touch.age == 0;
    TellBoth(*touch.a, *touch.b, [&](ContactListener& listener, SceneObject& other) {
      const Collision collision{other, other.FindComponent<Rigidbody>(), touch.point};
      if (isNew) listener.OnCollisionEnter(collision);
      listener.OnCollisionStay(collision);
    });
  }
}

void ContactReporter::ReportOverlaps() const {
  for (const Touch& touch : overlaps.previous.touches) {
    // An empty Ref means an object that is gone, and then the survivor hears of no exit either.
    if (!touch.a || !touch.b || overlaps.current.Find(touch.a.Get(), touch.b.Get())) continue;
    TellBoth(*touch.a, *touch.b, std::mem_fn(&ContactListener::OnTriggerExit));
  }
  for (const Touch& touch : overlaps.current.touches) {
    if (touch.age > 0) continue;
    TellBoth(*touch.a, *touch.b, std::mem_fn(&ContactListener::OnTriggerEnter));
  }
}

size_t ContactReporter::PairHash::operator()(const Pair& pair) const {
  const std::hash<const SceneObject*> hash;
  // Pair sorts its addresses, so both orders of two objects give the same hash.
  return hash(pair.first) * 31 + hash(pair.second);
}

const ContactReporter::Touch* ContactReporter::TouchList::Find(const SceneObject* a,
                                                               const SceneObject* b) const {
  const auto found = places.find({a, b});
  if (found == places.end()) return nullptr;
  // An object destroyed since may have left its address to another.
  const Touch& touch = touches[found->second];
  return Pair(touch.a.Get(), touch.b.Get()) == Pair(a, b) ? &touch : nullptr;
}

void ContactReporter::TouchList::Clear() {
  touches.clear();
  places.clear();
}

void ContactReporter::Touches::BeginStep() {
  // Swapping hands the older list's storage on for reuse; its contents are two steps old by now
  // and are cleared.
  std::swap(previous, current);
  current.Clear();
}

void ContactReporter::Touches::Add(SceneObject& a, SceneObject& b, const Vec3& point) {
  // Two objects often touch at several points, and the first one found stands for the pair.
  if (current.Find(&a, &b)) return;
  const Touch* earlier = previous.Find(&a, &b);
  // The size before the push is the index that the new touch is about to get.
  current.places[{&a, &b}] = current.touches.size();
  // `previous` reaches back a single step, so a pair that parts for one step starts again at age
  // 0.
  current.touches.push_back({&a, &b, point, earlier ? earlier->age + 1 : 0});
}

}  // namespace physics
