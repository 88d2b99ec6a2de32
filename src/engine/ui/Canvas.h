#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ui {

/// The root of a tree of widgets. It always covers the whole screen.
class Canvas final : public Component {
 public:
  /// The enabled canvases, from the bottom to the top.
  static const std::vector<const Canvas*>& InOrder();

  void Describe(Fields& field) override;

  void SetOrder(int value);

  /// Pixels per canvas unit.
  float Density() const;
  Vec2 PixelSize() const;
  /// In canvas units.
  Vec2 Size() const { return PixelSize() / Density(); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// A higher one is drawn later and hit first.
  int order = 0;
};

/// Scales the canvas of its object with the screen.
class CanvasScaler final : public Component {
 public:
  void Describe(Fields& field) override;

  float DensityFor(Vec2 screenSize) const;

  /// The screen size at which one unit is one pixel.
  Vec2 referenceResolution{1280, 720};
  /// On a screen of another shape, 0 keeps the canvas's width and 1 its height.
  float match = 1;
  /// Shrinks the units further where the reference resolution would not fit on the screen.
  bool fitReference = false;
};

}  // namespace ui
