/*
 * Registers the forms of collider and translates each into boxes, capsules, chains or triangles of
 * a Shape. Each Describe hands over the fields of Collider before its own.
 */
#include "engine/physics/Colliders.h"

#include "engine/physics/internal/Shape.h"
#include "engine/render/Model.h"

namespace physics {

REGISTER_TYPE(BoxCollider);
REGISTER_TYPE(SphereCollider);
REGISTER_TYPE(CapsuleCollider);
REGISTER_TYPE(StripCollider);
REGISTER_TYPE(MeshCollider);

void BoxCollider::Describe(Fields& field) {
  Collider::Describe(field);
  field("size", size);
  field("center", center);
}

void BoxCollider::Build(Shape& shape) const {
  shape.AddBox(size, {center});
}

void SphereCollider::Describe(Fields& field) {
  Collider::Describe(field);
  field("radius", radius);
  field("center", center);
}

void SphereCollider::Build(Shape& shape) const {
  // A capsule whose length equals its diameter has no straight part: radius 0.5 gives length 1, a
  // ball.
  shape.AddCapsule(radius, 2 * radius, {center});
}

void CapsuleCollider::Describe(Fields& field) {
  Collider::Describe(field);
  field("radius", radius);
  field("length", length);
  field("axis", axis);
  field("center", center);
}

void CapsuleCollider::Build(Shape& shape) const {
  // An untilted capsule stands along Y. A quarter turn about X lays it along Z, and one about Z
  // lays it along X.
  const Vec3 tilt(axis == Axis::Z ? 90 : 0, 0, axis == Axis::X ? 90 : 0);
  shape.AddCapsule(radius, length, {center, FromEuler(tilt)});
}

void StripCollider::Describe(Fields& field) {
  Collider::Describe(field);
  field("points", points);
  field("width", width);
  field("height", height);
}

void StripCollider::Build(Shape& shape) const {
  // Starting half the width to one side centres the band on its polyline: a width of 4 runs from
  // -2 to 2.
  shape.AddChain(points, {-width / 2, 0, width, height});
}

void MeshCollider::Describe(Fields& field) {
  Collider::Describe(field);
  field("model", model);
  field("node", node);
}

void MeshCollider::Build(Shape& shape) const {
  shape.AddTriangles(Asset<render::Model>::Load(model)->Triangles(node));
}

}  // namespace physics
