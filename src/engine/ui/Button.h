/*
 * A selectable widget that receives pointer clicks and passes them on through a bound event.
 */
#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace ui {

class Button final : public Selectable, public ClickReceiver {
 public:
  void Describe(Fields& field) override;

  BoundEvent<> onClick;

 private:
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace ui
