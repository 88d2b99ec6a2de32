#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Atmosphere.h"
#include "engine/render/Geometry.h"
#include "engine/render/Surface.h"

namespace render {

/// Where the scene is seen from.
class View {
 public:
  View(const Vec3& eye, const Mat4& worldToClip);

  /// A view from which nothing is hidden.
  static View OfEverything() { return {Vec3{0}, Mat4{0}}; }

  bool Sees(const Bounds& bounds, float maxDistance) const;

  const Vec3 eye;
  const Mat4 worldToClip;

 private:
  /// The sides of the frustum, facing inwards.
  std::array<Vec4, 6> planes;
};

/// One draw call. What it points to must last until the list is drawn.
struct DrawItem {
  /// In drawing order. Solid things go front to back, so that hidden pixels are never shaded.
  enum class Stage { Solid, Sky, Shadow, Translucent, InFront };

  const Geometry* geometry = nullptr;
  const Surface* surface = nullptr;
  Color color;
  Mat4 transform{1};
  /// For a skinned mesh, in place of `transform`: three matrix rows for each joint.
  std::span<const Vec4> jointRows;
  Stage stage = Stage::Solid;
  /// Metres from the camera.
  float distance = 0;
};

/// Whether its transform turns it inside out.
bool IsMirrored(const DrawItem& item);

/// What is to be drawn in one frame.
class DrawList {
 public:
  DrawList(const View& view, const Light& light, const Fog& fog)
      : view(view), light(light), fog(fog) {}

  void Add(const DrawItem& item) { items.push_back(item); }

  void Draw();

  /// Draws one triangle of each item, to make the driver take in its vertices and compile its
  /// shaders now instead of when it first comes into view.
  void Rehearse();

  const View view;

 private:
  void Draw(const DrawItem& item, std::span<const unsigned> indices);

  Light light;
  Fog fog;
  std::vector<DrawItem> items;
  const Program* currentShader = nullptr;
};

}  // namespace render
