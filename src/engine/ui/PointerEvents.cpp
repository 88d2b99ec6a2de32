/*
 * Raises bindable events from pointer calls. Presses, releases and clicks arrive for every button,
 * so each handler lets only the left one through, which includes fingers.
 */
#include "engine/ui/PointerEvents.h"

namespace ui {

REGISTER_TYPE(PointerEvents);

void PointerEvents::Describe(Fields& field) {
  field("onDown", onDown);
  field("onUp", onUp);
  field("onClick", onClick);
  field("onEnter", onEnter);
  field("onExit", onExit);
}

void PointerEvents::OnPointerDown(const PointerEvent& event) {
  if (event.IsLeftButton()) onDown.Raise();
}

void PointerEvents::OnPointerUp(const PointerEvent& event) {
  if (event.IsLeftButton()) onUp.Raise();
}

void PointerEvents::OnPointerClick(const PointerEvent& event) {
  if (event.IsLeftButton()) onClick.Raise();
}

}  // namespace ui
