#pragma once

#include <array>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace ui {

/// An object's rectangle, in canvas units. Its two anchors are fractions of the parent's rectangle;
/// it is as large as the space between them plus SizeDelta, and its pivot lies at Position from the
/// same point of that space.
class Rect final : public Component {
 public:
  /// Shorthand for both anchors and the pivot.
  // clang-format off
  enum class Anchor {
    TopLeft,     Top,           TopRight,     StretchTop,
    Left,        Center,        Right,        StretchMiddle,
    BottomLeft,  Bottom,        BottomRight,  StretchBottom,
    StretchLeft, StretchCenter, StretchRight, Stretch
  };
  // clang-format on

  void Describe(Fields& field) override;

  Vec2 AnchorMin() const;
  Vec2 AnchorMax() const;
  Vec2 Pivot() const;
  void SetAnchor(Anchor preset);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 fraction) { pivot = fraction; }

  Vec2 Position() const { return position; }
  void SetPosition(Vec2 offset) { position = offset; }
  Vec2 SizeDelta() const { return size; }
  void SetSizeDelta(Vec2 delta) { size = delta; }

  /// Moves the top right corner to this offset from the upper anchor; the opposite corner stays.
  void SetTopRightOffset(Vec2 offset);

  /// The size after layout.
  Vec2 Size() const;
  /// The pixels that it takes up.
  Area ScreenArea() const;

  Vec2 SizeIn(Vec2 parentSize) const;
  /// The bottom left corner, from the parent's.
  Vec2 CornerIn(Vec2 parentSize) const;

  /// How layout overrules the settings. Position still moves a rectangle from an imposed corner.
  void ImposeLength(int axis, float length) { imposedLength.at(axis) = length; }
  void ImposeCorner(Vec2 corner) { imposedCorner = corner; }

 private:
  Anchor anchor = Anchor::Center;
  std::optional<Vec2> anchorMin;
  std::optional<Vec2> anchorMax;
  std::optional<Vec2> pivot;
  Vec2 position{0};
  Vec2 size{0};
  Insets margin;

  std::array<std::optional<float>, 2> imposedLength;
  std::optional<Vec2> imposedCorner;
};

}  // namespace ui
