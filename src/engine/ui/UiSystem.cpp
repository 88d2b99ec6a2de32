#include "engine/ui/UiSystem.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Tween.h"

namespace ui {

UiSystem::UiSystem() : overlay(render::onDrawOverlay.Subscribe([this] { DrawCanvases(); })) {}

void UiSystem::BeginFrame() {
  router.Route(std::exchange(drawn, false));
  Selectable* focused = Selectable::Focused();
  if (focused && input::KeyPressed("Return")) focused->OnSubmit();
}

void UiSystem::Animate() {
  AdvanceTweens();
}

void UiSystem::DrawCanvases() {
  drawn = true;
  WalkCanvases([this](const SceneObject& object, Placement& placement) {
    ForEachEnabled<Element>(object, [&](Element& element) { element.Dress(placement); });
    ForEachEnabled<Element>(
        object, [&](Element& element) { Log::Guard([&] { element.Draw(painter, placement); }); });
  });
  painter.Flush();
}

}  // namespace ui
