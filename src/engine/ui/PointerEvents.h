/*
 * Declares a component whose five bindable events are raised by the pointer handlers it overrides.
 */
#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace ui {

/// Offers what fingers and the left button do on its object as events.
class PointerEvents final : public Component,
                            public PressReceiver,
                            public ClickReceiver,
                            public HoverReceiver {
 public:
  void Describe(Fields& field) override;

  BoundEvent<> onDown;
  BoundEvent<> onUp;
  BoundEvent<> onClick;
  BoundEvent<> onEnter;
  BoundEvent<> onExit;

 private:
  // Private here but public in the receiver bases, through which PointerRouter calls them.
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  // Hovering has no button of its own, so enter and exit are passed on unfiltered.
  void OnPointerEnter(const PointerEvent&) override { onEnter.Raise(); }
  void OnPointerExit(const PointerEvent&) override { onExit.Raise(); }
};

}  // namespace ui
