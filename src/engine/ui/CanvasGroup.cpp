/*
 * Narrows the placement that children inherit: alpha multiplies, flags can only be switched off
 * and clips intersect, so a nested group cannot undo an outer one.
 */
#include "engine/ui/CanvasGroup.h"

namespace ui {

REGISTER_TYPE(CanvasGroup);
REGISTER_TYPE(Mask);

void CanvasGroup::Describe(Fields& field) {
  field("alpha", alpha);
  field("interactable", interactable);
  field("hitTest", hitTest);
}

void CanvasGroup::Shape(Placement& placement) {
  placement.tint.a *= Clamp01(alpha);
  placement.interactable &= interactable;
  placement.hitTest &= hitTest;
}

void Mask::Shape(Placement& placement) {
  placement.clip = Intersection(placement.clip, placement.Bounds());
}

}  // namespace ui
