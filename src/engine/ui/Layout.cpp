/*
 * Sizes and places child rectangles by imposing lengths and corners on them. Fit runs first and
 * may set the group's own size from its children; Shape then puts the children in place before
 * their own placements are worked out. Axis 0 is the width and axis 1 the height, with y growing
 * upwards.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/Rect.h"

namespace ui {

REGISTER_TYPE(HorizontalLayout);
REGISTER_TYPE(VerticalLayout);
REGISTER_TYPE(GridLayout);
REGISTER_TYPE(AspectFitter);

namespace {

void ImposeSize(Rect& rect, Vec2 size) {
  rect.ImposeLength(0, size.x);
  rect.ImposeLength(1, size.y);
}

}  // namespace

void LayoutGroup::Describe(Fields& field) {
  field("padding", padding);
  field("childAlignment", childAlignment);
  field("fitContent", fitContent);
}

std::vector<Rect*> LayoutGroup::Members() const {
  std::vector<Rect*> members;
  for (const SceneObject* child : Object().Children()) {
    Rect* rect = child->IsActiveSelf() ? child->FindComponent<Rect>() : nullptr;
    if (rect) members.push_back(rect);
  }
  return members;
}

Vec2 LayoutGroup::AlignedCorner(Vec2 block, Vec2 size) const {
  // With 10 of padding on each side of 300, a block of 100 and a share of 0.5, the corner is at 10
  // + 180 * 0.5 = 100.
  return padding.bottomLeft + (size - padding.Total() - block) * PointOf(childAlignment);
}

void LinearLayout::Describe(Fields& field) {
  LayoutGroup::Describe(field);
  field("spacing", spacing);
  field("expandWidth", expandWidth);
  field("expandHeight", expandHeight);
}

float LinearLayout::SizeMembers(const std::vector<Rect*>& members, Vec2 size) const {
  if (members.empty()) return 0;
  const auto count = static_cast<float>(members.size());
  float length = spacing * (count - 1);
  Vec2 share = size - padding.Total();
  // Three members in 320, with 10 of padding on each side and gaps of 15, get (300 - 30) / 3 = 90
  // each.
  share[axis] = (share[axis] - length) / count;
  for (Rect* member : members) {
    if (expandWidth) member->ImposeLength(0, share.x);
    if (expandHeight) member->ImposeLength(1, share.y);
    // Comes after the shares, so a member's own elements can still change its size, and the length
    // counts the result.
    length += FitRect(*member, size)[axis];
  }
  return length;
}

void LinearLayout::Fit(Rect& rect, Vec2 parentSize) {
  if (!fitContent) return;
  rect.ImposeLength(axis, SizeMembers(Members(), rect.SizeIn(parentSize)) + padding.Total()[axis]);
}

void LinearLayout::Shape(Placement& placement) {
  std::vector<Rect*> members = Members();
  // Placing starts at the bottom, so the last child goes first.
  if (axis == 1) std::ranges::reverse(members);
  float along = AlignedCorner(Vec2(SizeMembers(members, placement.size)), placement.size)[axis];
  for (Rect* member : members) {
    const Vec2 size = member->SizeIn(placement.size);
    Vec2 corner = AlignedCorner(size, placement.size);
    corner[axis] = along;
    member->ImposeCorner(corner);
    along += size[axis] + spacing;
  }
}

void GridLayout::Describe(Fields& field) {
  LayoutGroup::Describe(field);
  field("cellSize", cellSize);
  field("spacing", spacing);
  field("columns", columns);
}

int GridLayout::ColumnsIn(float width) const {
  if (columns > 0) return columns;
  // A row has one gap fewer than cells, hence the added gap: 320 holds three cells of 100 with
  // gaps of 10. The 0.01 makes up for rounding.
  const float room = width - padding.Total().x + spacing.x + 0.01f;
  return std::max(1, static_cast<int>(room / std::max(cellSize.x + spacing.x, 1.f)));
}

Vec2 GridLayout::BlockSize(int count, float width) const {
  const int perRow = ColumnsIn(width);
  // Rows round up: 7 children at 3 per row give (7 + 2) / 3 = 3.
  const Vec2 cells(std::min(count, perRow), (count + perRow - 1) / perRow);
  return glm::max(cells * (cellSize + spacing) - spacing, 0.f);
}

void GridLayout::Fit(Rect& rect, Vec2 parentSize) {
  if (!fitContent) return;
  const Vec2 block = BlockSize(static_cast<int>(Members().size()), rect.SizeIn(parentSize).x);
  rect.ImposeLength(1, block.y + padding.Total().y);
}

void GridLayout::Shape(Placement& placement) {
  const std::vector<Rect*> members = Members();
  const int count = static_cast<int>(members.size());
  const int perRow = ColumnsIn(placement.size.x);
  const Vec2 block = BlockSize(count, placement.size.x);
  // Rows count down from the top, so the first corner is one cell below the block's upper edge.
  const Vec2 first = AlignedCorner(block, placement.size) + Vec2(0, block.y - cellSize.y);
  for (int i = 0; i < count; ++i) {
    ImposeSize(*members[i], cellSize);
    members[i]->ImposeCorner(first + Vec2(i % perRow, -(i / perRow)) * (cellSize + spacing));
  }
}

void AspectFitter::Describe(Fields& field) {
  field("aspectRatio", aspectRatio);
  field("mode", mode);
}

void AspectFitter::Fit(Rect& rect, Vec2 parentSize) {
  if (aspectRatio <= 0) return;
  // Both are heights: for a square in 1600 by 900 they are 900, which fits, and 1600, which
  // covers.
  const auto [small, large] = std::minmax({parentSize.y, parentSize.x / aspectRatio});
  ImposeSize(rect, Vec2(aspectRatio, 1) * (mode == Mode::FitInParent ? small : large));
}

}  // namespace ui
