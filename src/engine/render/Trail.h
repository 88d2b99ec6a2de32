#pragma once

#include <deque>

#include "engine/render/Drawable.h"
#include "engine/render/Geometry.h"

namespace render {

/// A ribbon along the way its object has just come, which narrows and fades towards its end.
class Trail final : public Drawable {
 public:
  void Describe(Fields& field) override;
  void Submit(DrawList& list) override;

 private:
  struct Point {
    Vec3 position;
    double gameTime;
  };

  void OnDisable() override;
  void OnLateFrame() override;
  Vertices BuildRibbon(const Vec3& eye) const;

  /// Seconds that a point lasts.
  float time = 0.35f;
  /// Metres.
  float width = 0.05f;
  Color color{1, 1, 1, 0.5f};

  /// In world space, the newest first.
  std::deque<Point> points;
  Geometry ribbon;
};

}  // namespace render
