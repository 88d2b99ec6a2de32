#pragma once

#include <vector>

#include "engine/ui/Element.h"

namespace ui {

/// Places those children of its object that are active and have a Rect.
class LayoutGroup : public Element {
 public:
  void Describe(Fields& field) override;

  Insets padding;
  Alignment childAlignment = Alignment::MiddleCenter;
  /// Whether the group's own rectangle grows and shrinks with its children.
  bool fitContent = false;

 protected:
  std::vector<Rect*> Members() const;

  /// The bottom left corner of a block of children that is aligned in a group of `size`.
  Vec2 AlignedCorner(Vec2 block, Vec2 size) const;
};

/// Puts its children in one line.
class LinearLayout : public LayoutGroup {
 public:
  void Describe(Fields& field) override;
  void Fit(Rect& rect, Vec2 parentSize) override;
  void Shape(Placement& placement) override;

  float spacing = 0;
  /// Along the line the children share the room equally; across it they fill it.
  bool expandWidth = false;
  bool expandHeight = false;

 protected:
  explicit LinearLayout(int axis) : axis(axis) {}

 private:
  /// Sizes the members, and returns the length of their line.
  float SizeMembers(const std::vector<Rect*>& members, Vec2 size) const;

  int axis;
};

/// From left to right.
class HorizontalLayout final : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(0) {}
};

/// From top to bottom.
class VerticalLayout final : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(1) {}
};

/// Puts its children into equal cells, row by row from the top.
class GridLayout final : public LayoutGroup {
 public:
  GridLayout() { childAlignment = Alignment::UpperCenter; }

  void Describe(Fields& field) override;
  void Fit(Rect& rect, Vec2 parentSize) override;
  void Shape(Placement& placement) override;

 private:
  int ColumnsIn(float width) const;
  Vec2 BlockSize(int count, float width) const;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  /// 0 for as many as fit.
  int columns = 0;
};

/// Gives its rectangle a fixed shape, as large as the parent allows or as small as covers it.
class AspectFitter final : public Element {
 public:
  enum class Mode { FitInParent, CoverParent };

  void Describe(Fields& field) override;
  void Fit(Rect& rect, Vec2 parentSize) override;

  /// Width divided by height.
  float aspectRatio = 1;
  Mode mode = Mode::FitInParent;
};

}  // namespace ui
