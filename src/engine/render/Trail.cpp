/*
 * Records the object's position after each frame's movement and turns the records into a ribbon
 * that faces the eye when the trail is submitted. Points enter at the front and expire at the
 * back, so the deque stays sorted by age.
 */
#include "engine/render/Trail.h"

#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"

namespace render {
namespace {

// In metres.
constexpr float kShortestStep = 0.02f;
constexpr float kTeleport = 3;
constexpr float kDrawDistance = 60;

}  // namespace

REGISTER_TYPE(Trail);

void Trail::Describe(Fields& field) {
  field("time", time);
  field("width", width);
  field("color", color);
}

void Trail::OnDisable() {
  Drawable::OnDisable();
  points.clear();
}

void Trail::OnLateFrame() {
  const Point now{GetTransform().Position(), Clock::GameTime()};
  while (!points.empty() && now.gameTime - points.back().gameTime > time) points.pop_back();
  // An empty trail counts as a teleport, which passes both tests and starts it with one point. A
  // move of 1 cm adds nothing; one of 5 m drops the old points, so that no ribbon spans the jump.
  const float step = points.empty() ? kTeleport : glm::distance(now.position, points[0].position);
  if (step >= kTeleport) points.clear();
  if (step >= kShortestStep) points.push_front(now);
}

void Trail::Submit(DrawList& list) {
  if (points.size() < 2) return;
  Bounds bounds;
  for (const Point& point : points) bounds.Add(point.position);
  if (!list.view.Sees(bounds, kDrawDistance)) return;

  // Kept in a member because the draw item only points to it.
  ribbon = Geometry(BuildRibbon(list.view.eye));
  list.Add({.geometry = &ribbon,
            .surface = &kVeil,
            .stage = DrawItem::Stage::Translucent,
            .distance = bounds.DistanceTo(list.view.eye)});
}

Vertices Trail::BuildRibbon(const Vec3& eye) const {
  Vertices vertices;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3& position = points[i].position;
    const Vec3 along =
        points[i == 0 ? 0 : i - 1].position - points[std::min(i + 1, points.size() - 1)].position;
    // Falls from 1 to 0 with age: at 0.07 s of 0.35 s it is 0.8, so a width of 0.05 leaves 0.02 on
    // either side.
    const float life =
        InverseLerp(time, 0, static_cast<float>(Clock::GameTime() - points[i].gameTime));
    const Vec3 side = Direction(glm::cross(along, eye - position)) * (width / 2 * life);
    vertices.Add(position - side, color.WithAlpha(color.a * life));
    vertices.Add(position + side, color.WithAlpha(color.a * life));
  }
  vertices.JoinRows(2);
  return vertices;
}

}  // namespace render
