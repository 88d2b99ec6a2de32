/*
 * Works out a rectangle's size and corner within its parent from anchors, pivot, size, margin and
 * position. Explicit anchors and pivot win over the preset, and lengths or corners imposed by
 * layout win over both. SizeIn and CornerIn compute from a given parent size, whereas Size and
 * ScreenArea read the finished placement.
 */
#include "engine/ui/Rect.h"

#include "engine/ui/Element.h"

namespace ui {

REGISTER_TYPE(Rect);

namespace {

/// The point that a preset names, with `stretched` on an axis along which it stretches.
Vec2 PresetPoint(Rect::Anchor anchor, float stretched) {
  // The enum has four presets to a row. StretchTop is 3, column 3 and row 0, so its anchors are
  // (0, 1) and (1, 1) and its pivot (0.5, 1).
  const std::array columns{0.f, 0.5f, 1.f, stretched};
  const std::array rows{1.f, 0.5f, 0.f, stretched};
  const auto index = static_cast<std::size_t>(anchor);
  return {columns.at(index % 4), rows.at(index / 4)};
}

}  // namespace

void Rect::Describe(Fields& field) {
  field("anchor", anchor);
  field("anchorMin", anchorMin);
  field("anchorMax", anchorMax);
  field("pivot", pivot);
  field("position", position);
  field("size", size);
  field("margin", margin);
}

Vec2 Rect::AnchorMin() const {
  return anchorMin.value_or(PresetPoint(anchor, 0));
}

Vec2 Rect::AnchorMax() const {
  return anchorMax.value_or(PresetPoint(anchor, 1));
}

Vec2 Rect::Pivot() const {
  return pivot.value_or(PresetPoint(anchor, 0.5f));
}

void Rect::SetAnchor(Anchor preset) {
  anchor = preset;
  // Explicit values would otherwise go on hiding the preset.
  anchorMin = anchorMax = pivot = std::nullopt;
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
}

void Rect::SetTopRightOffset(Vec2 offset) {
  // Solves SizeIn and CornerIn for the margin. With size 100, pivot 0.5, position 10 and offset
  // -20 it is 10 + 50 + 20 = 80. CornerIn's result stays put as long as no length is imposed or
  // clamped to 0.
  margin.topRight = position + size * (1.f - Pivot()) - offset;
}

Vec2 Rect::Size() const {
  return PlacementOf(Object()).size;
}

Area Rect::ScreenArea() const {
  return PlacementOf(Object()).Bounds();
}

Vec2 Rect::SizeIn(Vec2 parentSize) const {
  // With anchors 0 and 1, a parent of 400, size 0 and margins totalling 30, this gives 370.
  const Vec2 own = (AnchorMax() - AnchorMin()) * parentSize + size - margin.Total();
  return glm::max(Vec2(imposedLength[0].value_or(own.x), imposedLength[1].value_or(own.y)), 0.f);
}

Vec2 Rect::CornerIn(Vec2 parentSize) const {
  if (imposedCorner) return *imposedCorner + position;
  const Vec2 min = AnchorMin() * parentSize + margin.bottomLeft;
  const Vec2 max = AnchorMax() * parentSize - margin.topRight;
  // The pivot shares out the spare room, which may be negative: centred in 400, a length of 100
  // starts at 200 + (0 - 100) * 0.5 = 150.
  return min + (max - min - SizeIn(parentSize)) * Pivot() + position;
}

}  // namespace ui
