/*
 * Keeps the enabled canvases in a shared list sorted by order, and turns the screen's size into
 * the pixels that one canvas unit covers.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Window.h"

namespace ui {

REGISTER_TYPE(Canvas);
REGISTER_TYPE(CanvasScaler);

namespace {

std::vector<const Canvas*> canvases;

}  // namespace

const std::vector<const Canvas*>& Canvas::InOrder() {
  return canvases;
}

void Canvas::Describe(Fields& field) {
  field("order", order);
}

void Canvas::SetOrder(int value) {
  order = value;
  std::ranges::stable_sort(canvases, {}, &Canvas::order);
}

float Canvas::Density() const {
  const auto* scaler = FindComponent<CanvasScaler>();
  return scaler && scaler->IsEnabled() ? scaler->DensityFor(PixelSize()) : 1;
}

Vec2 Canvas::PixelSize() const {
  return Window::Size();
}

void Canvas::OnEnable() {
  // Goes in after those of equal order, so the canvas enabled last lies on top.
  canvases.insert(std::ranges::upper_bound(canvases, order, {}, &Canvas::order), this);
}

void Canvas::OnDisable() {
  std::erase(canvases, this);
}

void CanvasScaler::Describe(Fields& field) {
  field("referenceResolution", referenceResolution);
  field("match", match);
  field("fitReference", fitReference);
}

float CanvasScaler::DensityFor(Vec2 screenSize) const {
  const Vec2 ratio = glm::max(screenSize, 1.f) / glm::max(referenceResolution, 1.f);
  // With the default reference, a screen of 2560 by 720 has the ratio (2, 1): match 1 gives
  // density 1, and match 0 gives 2.
  const float matched = std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
  return fitReference ? std::min({matched, ratio.x, ratio.y}) : matched;
}

}  // namespace ui
