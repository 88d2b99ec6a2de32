/*
 * Reads and moves a panel straight through its object's UI rectangle and keeps no copy of either
 * value.
 */
#include "frontend/carousel/CarouselElement.h"

#include "engine/ui/Rect.h"

REGISTER_TYPE(CarouselElement);

void CarouselElement::Describe(Fields& field) {
  field.Operation("Hide", [this] { Hide(); });
}

Vec2 CarouselElement::Position() const {
  return GetComponent<ui::Rect>().Position();
}

Vec2 CarouselElement::Size() const {
  return GetComponent<ui::Rect>().SizeDelta();
}

void CarouselElement::Translate(Vec2 offset) {
  GetComponent<ui::Rect>().SetPosition(Position() + offset);
}

void CarouselElement::Hide() {
  // Deactivated first, so that listeners of OnSwitchOff find the object already inactive.
  Object().SetActive(false);
  OnSwitchOff.Raise(*this);
}
