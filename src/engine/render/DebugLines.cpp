/*
 * Holds each debug line as its own small geometry until it expires. Submit hands out pointers into
 * the list, so lines must not be added or cleared before the submitted items are drawn.
 */
#include "engine/render/DebugLines.h"

#include <vector>

#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"

namespace render::DebugLines {
namespace {

struct Line {
  Geometry geometry;
  DrawItem::Stage stage;
  double endTime;
  std::int64_t firstFrame;
};

bool isVisible = false;
std::vector<Line> lines;

void DropExpired() {
  // Both conditions are needed: a line of duration 0 has reached its end time at once, yet stays
  // until the frame number moves on.
  std::erase_if(lines, [](const Line& line) {
    return line.firstFrame < Clock::Frame() && line.endTime <= Clock::GameTime();
  });
}

}  // namespace

void SetVisible(bool visible) {
  isVisible = visible;
  if (!visible) lines.clear();
}

void Add(const Vec3& start, const Vec3& end, const Color& color, float duration, bool depthTest) {
  if (!isVisible) return;
  // Dropping here as well keeps expired lines from piling up while nothing is submitted.
  DropExpired();
  Vertices vertices{.indices = {0, 1}, .shape = VertexBuffer::Shape::Lines};
  vertices.Add(start, color);
  vertices.Add(end, color);
  lines.push_back({Geometry(std::move(vertices)),
                   depthTest ? DrawItem::Stage::Translucent : DrawItem::Stage::InFront,
                   Clock::GameTime() + duration, Clock::Frame()});
}

void Submit(DrawList& list) {
  DropExpired();
  for (const Line& line : lines) {
    list.Add({.geometry = &line.geometry, .surface = &kVeil, .stage = line.stage});
  }
}

}  // namespace render::DebugLines
