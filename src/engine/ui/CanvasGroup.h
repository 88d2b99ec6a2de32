#pragma once

#include "engine/ui/Element.h"

namespace ui {

/// Fades its object and all below it together, or takes them out of the pointer's reach.
class CanvasGroup final : public Element {
 public:
  void Describe(Fields& field) override;
  void Shape(Placement& placement) override;

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }

  bool interactable = true;
  bool hitTest = true;

 private:
  float alpha = 1;
};

/// Clips its object and all below it to its rectangle, for the eye and for the pointer.
class Mask final : public Element {
 public:
  void Shape(Placement& placement) override;
};

}  // namespace ui
