/*
 * Raises `onClick` for left clicks only, and only while the button is usable.
 */
#include "engine/ui/Button.h"

namespace ui {

REGISTER_TYPE(Button);

void Button::Describe(Fields& field) {
  Selectable::Describe(field);
  field("onClick", onClick);
}

void Button::OnPointerClick(const PointerEvent& event) {
  if (event.IsLeftButton() && IsUsable()) onClick.Raise();
}

}  // namespace ui
