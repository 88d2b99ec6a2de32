#include "engine/physics/internal/Sensors.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <stdexcept>

namespace physics {
namespace {

// Never destroyed, like the scene objects whose colliders they hold.
btDbvt& stillVolumes = *new btDbvt;
std::vector<Sensor*>& movingSensors = *new std::vector<Sensor*>;

template <class Visit>
struct LeafVisitor final : btDbvt::ICollide {
  explicit LeafVisitor(Visit visit) : visit(visit) {}
  using btDbvt::ICollide::Process;
  void Process(const btDbvtNode* leaf) override { visit(leaf->data); }

  Visit visit;
};

}  // namespace

Sensor::Sensor(const Collider& collider, const SceneObject* carrier, bool moves)
    : object(collider.Object()), carrier(carrier), trigger(collider.trigger), shape(object) {
  collider.Build(shape);
  for (const Shape::Piece& piece : shape.Pieces()) {
    if (!piece.form->isConvex()) throw std::logic_error(object.Path() + ": a mesh must be scenery");
    volumes.push_back({this, static_cast<btConvexShape*>(piece.form.get()),
                       btTransform::getIdentity(), btDbvtVolume::FromCR({0, 0, 0}, 0)});
  }
  FollowObject();
  if (moves) {
    movingSensors.push_back(this);
  } else {
    for (Volume& volume : volumes) volume.leaf = stillVolumes.insert(volume.bounds, &volume);
  }
}

Sensor::~Sensor() {
  std::erase(movingSensors, this);
  for (const Volume& volume : volumes) {
    if (volume.leaf) stillVolumes.remove(volume.leaf);
  }
}

void Sensor::FindOverlaps(const OverlapHandler& handler) {
  for (Sensor* sensor : movingSensors) sensor->FollowObject();
  for (size_t i = 0; i < movingSensors.size(); ++i) {
    const Sensor& sensor = *movingSensors[i];
    sensor.FindStillOverlaps(handler);
    for (size_t j = 0; j < i; ++j) {
      const Sensor& other = *movingSensors[j];
      if (sensor.Notices(other) && sensor.Touches(other)) handler(sensor.object, other.object);
    }
  }
}

bool Sensor::Overlap(const Volume& a, const Volume& b) {
  if (!Intersect(a.bounds, b.bounds)) return false;
  btVoronoiSimplexSolver simplex;
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = a.transform;
  input.m_transformB = b.transform;
  btPointCollector closest;
  btGjkPairDetector(a.form, b.form, &simplex, nullptr).getClosestPoints(input, closest, nullptr);
  // Without a solver for the depth, shapes that are deep inside each other yield no result.
  return !closest.m_hasResult || closest.m_distance <= 0;
}

void Sensor::FollowObject() {
  const Pose pose = PoseOf(object);
  for (size_t i = 0; i < volumes.size(); ++i) {
    Volume& volume = volumes[i];
    volume.transform = ToBullet(pose * shape.Pieces()[i].pose);
    volume.form->getAabb(volume.transform, volume.bounds.tMins(), volume.bounds.tMaxs());
  }
}

bool Sensor::Notices(const Sensor& other) const {
  const bool related = &object == &other.object || (carrier && carrier == other.carrier);
  return (trigger || other.trigger) && !related;
}

bool Sensor::Touches(const Sensor& other) const {
  for (const Volume& own : volumes) {
    for (const Volume& theirs : other.volumes) {
      if (Overlap(own, theirs)) return true;
    }
  }
  return false;
}

void Sensor::FindStillOverlaps(const OverlapHandler& handler) const {
  for (const Volume& own : volumes) {
    LeafVisitor visitor([&](const void* data) {
      const Volume& still = *static_cast<const Volume*>(data);
      if (Overlap(own, still)) handler(object, still.sensor->object);
    });
    stillVolumes.collideTV(stillVolumes.m_root, own.bounds, visitor);
  }
}

}  // namespace physics
