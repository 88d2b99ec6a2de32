/*
 * Painting and drawing happen at two points of the frame: canvases fill the painter while the
 * overlay is prepared, and a later event flushes it. Painting also sets a flag, which the next
 * input routing receives and clears.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Tween.h"

namespace ui {

UiSystem::UiSystem()
    : preparing(render::onPrepareOverlay.Subscribe([this](bool& shown) { PaintCanvases(shown); })),
      overlay(render::onDrawOverlay.Subscribe([this] { painter.Flush(); })) {}

void UiSystem::BeginFrame() {
  router.Route(std::exchange(drawn, false));
  Selectable* focused = Selectable::Focused();
  if (focused && input::KeyPressed("Return")) focused->OnSubmit();
}

void UiSystem::Animate() {
  AdvanceTweens();
}

void UiSystem::PaintCanvases(bool& shown) {
  drawn = true;
  WalkCanvases([this](const SceneObject& object, Placement& placement) {
    // The object's enabled elements all adjust the placement before the first of them draws, so
    // each draw sees the final placement.
    ForEachEnabled<Element>(object, [&](Element& element) { element.Dress(placement); });
    ForEachEnabled<Element>(
        object, [&](Element& element) { Log::Guard([&] { element.Draw(painter, placement); }); });
  });
  shown = shown || !painter.IsEmpty();
}

}  // namespace ui
