/*
 * Works out where objects lie on the screen, from the canvas downwards and only when asked. An
 * object's rectangle is fitted and placed in its parent, then turned and scaled, and at last its
 * enabled elements shape the result. The walk over all canvases and the climb from a single object
 * share these steps.
 */
#include "engine/ui/Element.h"

#include <cmath>

#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace ui {
namespace {

using Visitor = std::function<void(SceneObject&, Placement&)>;

// Sizes are in units but `clip` is in pixels: at density 1.5 a screen of 1920 by 1080 measures
// 1280 by 720 units.
Placement WholeScreen(float density) {
  const Vec2 screen(Window::Size());
  return {.right = {density, 0},
          .up = {0, density},
          .size = screen / density,
          .density = density,
          .clip = AreaBetween({0, 0}, screen)};
}

Placement Shaped(const SceneObject& object, Placement placement) {
  ForEachEnabled<Element>(object, [&](Element& element) { element.Shape(placement); });
  return placement;
}

Placement PlaceCanvas(const Canvas& canvas) {
  return Shaped(canvas.Object(), WholeScreen(canvas.Density()));
}

Placement PlaceChild(const SceneObject& object, const Placement& parent) {
  Placement placement = parent;
  Vec2 pivot(0.5f);
  // An object without a Rect keeps its parent's size and origin.
  if (Rect* rect = object.FindComponent<Rect>()) {
    placement.size = FitRect(*rect, parent.size);
    placement.origin = parent.ToScreen(rect->CornerIn(parent.size));
    pivot = rect->Pivot();
  }
  const Vec3 right = object.transform.LocalRotation() * kRight;
  placement.Distort(pivot * placement.size, object.transform.LocalScale(),
                    std::atan2(right.y, right.x));
  return Shaped(object, placement);
}

void Walk(SceneObject& object, Placement placement, const Visitor& visit) {
  if (!placement.shown) return;
  // Comes before the children are placed, so what `visit` changes reaches them.
  visit(object, placement);
  for (SceneObject* child : object.Children()) {
    // A nested canvas is a root of its own in WalkCanvases, and would be visited twice.
    if (!child->IsActive() || child->FindComponent<Canvas>()) continue;
    Walk(*child, PlaceChild(*child, placement), visit);
  }
}

}  // namespace

Vec2 FitRect(Rect& rect, Vec2 parentSize) {
  ForEachEnabled<Element>(rect.Object(), [&](Element& element) { element.Fit(rect, parentSize); });
  return rect.SizeIn(parentSize);
}

Placement PlacementOf(const SceneObject& object) {
  if (const Canvas* canvas = object.FindComponent<Canvas>()) return PlaceCanvas(*canvas);
  return PlaceChild(object, object.Parent() ? PlacementOf(*object.Parent()) : WholeScreen(1));
}

void WalkCanvases(const Visitor& visit) {
  for (const Canvas* canvas : Canvas::InOrder())
    Walk(canvas->Object(), PlaceCanvas(*canvas), visit);
}

}  // namespace ui
