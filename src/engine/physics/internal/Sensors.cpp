/*
 * Finds which sensors overlap, with the help of two trees of bounding boxes, one for sensors that
 * move and one for those that stay still. A Sensor enters one volume per convex piece into its
 * tree. FindOverlaps brings the moving sensors up to date, then tests each against the still
 * volumes and against the moving sensors before it in the list, so a moving pair is tested once
 * and two still sensors are not compared. The trees and the list are shared by all sensors, which
 * enter on construction and leave on destruction.
 */
#include "engine/physics/internal/Sensors.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace physics {
namespace {

// Never destroyed, like the scene objects whose colliders they hold.
btDbvt& stillVolumes = *new btDbvt;
btDbvt& movingVolumes = *new btDbvt;
std::vector<Sensor*>& movingSensors = *new std::vector<Sensor*>;

template <class Visit>
struct LeafVisitor final : btDbvt::ICollide {
  explicit LeafVisitor(Visit visit) : visit(visit) {}
  using btDbvt::ICollide::Process;
  // The data is the Volume pointer that the Sensor constructor gave to the tree with the leaf.
  void Process(const btDbvtNode* leaf) override { visit(leaf->data); }

  Visit visit;
};

/// By separating axes: two boxes meet unless a face of either, or a plane along an edge of each,
/// lies between them.
bool BoxesMeet(const btBoxShape& a, const btTransform& aPlace, const btBoxShape& b,
               const btTransform& bPlace) {
  // Tilts under this are edges in parallel, whose cross product is no axis.
  constexpr btScalar kParallel = 1e-6f;
  const btVector3 aHalf = a.getHalfExtentsWithMargin();
  const btVector3 bHalf = b.getHalfExtentsWithMargin();
  // B's axes and centre, seen from A.
  const btMatrix3x3 turn = aPlace.getBasis().transposeTimes(bPlace.getBasis());
  const btVector3 offset =
      aPlace.getBasis().transpose() * (bPlace.getOrigin() - aPlace.getOrigin());
  btMatrix3x3 reach;
  for (int i = 0; i < 3; ++i) {
    // For parallel edges both sides of the edge test are near zero; the sliver added here keeps
    // rounding from parting boxes that do meet.
    for (int j = 0; j < 3; ++j) reach[i][j] = std::abs(turn[i][j]) + kParallel;
  }
  for (int i = 0; i < 3; ++i) {
    // First A's face normals, then B's. For unturned boxes with half sizes 1 and 0.5, an offset of
    // 1.6 exceeds 1.5 and parts them, while 1.4 does not.
    if (std::abs(offset[i]) > aHalf[i] + bHalf.dot(reach[i])) return false;
    if (std::abs(offset.dot(turn.getColumn(i))) > aHalf.dot(reach.getColumn(i)) + bHalf[i]) {
      return false;
    }
  }
  // The nine axes are cross products of an edge of A with an edge of B. They need no normalising,
  // as both sides of the comparison scale with the axis.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const btScalar apart = std::abs(offset[i2] * turn[i1][j] - offset[i1] * turn[i2][j]);
      const btScalar aSpan = aHalf[i1] * reach[i2][j] + aHalf[i2] * reach[i1][j];
      const btScalar bSpan = bHalf[j1] * reach[i][j2] + bHalf[j2] * reach[i][j1];
      if (apart > aSpan + bSpan) return false;
    }
  }
  return true;
}

}  // namespace

Sensor::Sensor(const Collider& collider, const SceneObject* carrier, bool moves)
    : object(collider.Object()),
      carrier(carrier),
      trigger(collider.trigger),
      tree(moves ? movingVolumes : stillVolumes),
      shape(object) {
  collider.Build(shape);
  for (const Shape::Piece& piece : shape.Pieces()) {
    // Thrown before anything enters a tree: the destructor does not run for a half-built sensor,
    // so its leaves would stay behind. The cast below also depends on this check.
    if (!piece.form->isConvex()) throw std::logic_error(object.Path() + ": a mesh must be scenery");
    volumes.push_back({this, static_cast<btConvexShape*>(piece.form.get()),
                       btTransform::getIdentity(), btDbvtVolume::FromCR({0, 0, 0}, 0)});
  }
  FollowObject();
  // The tree keeps the volume's address, so insertion waits until the list is complete, and the
  // volumes must stay put from then on.
  for (Volume& volume : volumes) volume.leaf = tree.insert(volume.bounds, &volume);
  if (moves) movingSensors.push_back(this);
}

Sensor::~Sensor() {
  std::erase(movingSensors, this);
  for (const Volume& volume : volumes) tree.remove(volume.leaf);
}

void Sensor::FindOverlaps(const OverlapHandler& handler) {
  // A pass of its own, so that no pair is tested with one side still at its old place. The order
  // is set anew because a destroyed sensor shifts those after it.
  for (size_t i = 0; i < movingSensors.size(); ++i) {
    movingSensors[i]->order = i;
    movingSensors[i]->FollowObject();
  }
  for (const Sensor* sensor : movingSensors) {
    // The handler runs in the middle of a walk through the tree, so it must not create or destroy
    // sensors.
    sensor->FindStillOverlaps(handler);
    for (const Sensor* other : sensor->EarlierMovingNeighbours()) {
      if (sensor->Notices(*other) && sensor->Touches(*other))
        handler(sensor->object, other->object);
    }
  }
}

bool Sensor::Overlap(const Volume& a, const Volume& b) {
  // Touches tries every pairing of two sensors' volumes, including ones whose bounds are far
  // apart, so this cheap test comes first.
  if (!Intersect(a.bounds, b.bounds)) return false;
  // Boxes are most sensors, and this is several times as fast as the general way.
  if (a.form->getShapeType() == BOX_SHAPE_PROXYTYPE &&
      b.form->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    return BoxesMeet(static_cast<const btBoxShape&>(*a.form), a.transform,
                     static_cast<const btBoxShape&>(*b.form), b.transform);
  }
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
    // Volumes and pieces share their indices, because the constructor adds one volume per piece in
    // order.
    volume.transform = ToBullet(pose * shape.Pieces()[i].pose);
    volume.form->getAabb(volume.transform, volume.bounds.tMins(), volume.bounds.tMaxs());
    // There is no leaf yet when the constructor calls this. FindOverlaps calls it for moving
    // sensors but not for still ones, which keep the bounds they were built with.
    if (volume.leaf) tree.update(volume.leaf, volume.bounds);
  }
}

std::span<const Sensor* const> Sensor::EarlierMovingNeighbours() const {
  // Reused to save allocations; the returned span is valid only until the next call.
  static std::vector<const Sensor*> near;
  near.clear();
  for (const Volume& own : volumes) {
    LeafVisitor visitor([&](const void* data) {
      const Sensor* other = static_cast<const Volume*>(data)->sensor;
      // Also leaves out the sensor itself, which the tree finds as well.
      if (other->order < order) near.push_back(other);
    });
    movingVolumes.collideTV(movingVolumes.m_root, own.bounds, visitor);
  }
  // A sensor with several volumes can turn up repeatedly, and unique drops only neighbours.
  // Sorting by order also makes the sequence of reports independent of the tree's layout.
  std::ranges::sort(near, {}, &Sensor::order);
  const auto repeated = std::ranges::unique(near);
  near.erase(repeated.begin(), repeated.end());
  return near;
}

bool Sensor::Notices(const Sensor& other) const {
  // Parts of one carrier ignore each other; without a carrier, two sensors are related only if
  // they share their object.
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
      // Called for each overlapping pair of volumes, so the handler has to put up with the same
      // two objects coming again.
      if (Overlap(own, still)) handler(object, still.sensor->object);
    });
    stillVolumes.collideTV(stillVolumes.m_root, own.bounds, visitor);
  }
}

}  // namespace physics
