#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Fields.h"

namespace ui {

/// Distances from four edges; in a file [left, bottom, right, top], or one number for all.
struct Insets {
  Vec2 bottomLeft{0};
  Vec2 topRight{0};

  Vec2 Total() const { return bottomLeft + topRight; }

  friend void ReadValue(const Node& node, Insets& value, SceneObject* holder);
  friend void ShowValue(const Insets& value, Node& node);
};

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// The point of a box that an alignment names: (0, 0) is bottom left, (1, 1) top right.
Vec2 PointOf(Alignment alignment);

Area AreaBetween(Vec2 min, Vec2 max);

/// Has no size where the two do not meet.
Area Intersection(const Area& a, const Area& b);

/// Where an object's rectangle lies on the screen, and what it inherits from those above it.
/// "Local" points are in canvas units from the rectangle's bottom left corner.
struct Placement {
  Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }
  Vec2 ToLocal(Vec2 pixel) const;

  /// The smallest upright area of pixels around the rectangle.
  Area Bounds() const;

  /// Whether the pixel is in the rectangle and not clipped away.
  bool Covers(Vec2 pixel) const;

  /// Neither turned nor scaled within its canvas.
  bool IsPlain() const { return right == Vec2(density, 0) && up == Vec2(0, density); }

  /// Pixels per unit for pictures shown here. It does not follow every step of an animated scale.
  float Detail() const;

  /// Scales and then turns anticlockwise about a local point.
  void Distort(Vec2 pivot, Vec2 scale, float radians = 0);

  /// In pixels: the bottom left corner, and one unit along each edge.
  Vec2 origin{0};
  Vec2 right{1, 0};
  Vec2 up{0, 1};
  /// In canvas units.
  Vec2 size{0};
  /// The canvas's pixels per unit.
  float density = 1;
  /// The pixels outside which nothing shows.
  Area clip;
  Color tint = kWhite;
  bool shown = true;
  bool interactable = true;
  bool hitTest = true;
};

}  // namespace ui
