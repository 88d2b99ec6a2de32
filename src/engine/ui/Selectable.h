#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace ui {

/// The base of controls: it shows hover, press and being disabled on its object and all below it.
/// The one that was pressed last has the keyboard.
class Selectable : public Element, public PressReceiver, public HoverReceiver {
 public:
  static Selectable* Focused();
  static void DropFocus();

  void Describe(Fields& field) override;
  void Dress(Placement& placement) override;

  /// The control's own switch.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool on) { interactable = on; }

  /// Whether it is active and neither its own switch nor a CanvasGroup forbids its use.
  bool IsUsable() const;

  void TakeFocus();

  /// The return key has been pressed while it has the keyboard.
  virtual void OnSubmit() {}

 protected:
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent&) override { ++pointersOver; }
  void OnPointerExit(const PointerEvent&) override { pointersOver = glm::max(pointersOver - 1, 0); }

  float pressedScale = 0.95f;

 private:
  bool interactable = true;
  float hoverBrightness = 1.1f;
  float pressedBrightness = 0.85f;
  Color disabledColor{0.63f, 0.63f, 0.63f, 0.63f};

  int pointersOver = 0;
  int pointersDown = 0;
  /// From 0 to 1, how far each look has come in.
  float hoverShown = 0;
  float pressShown = 0;
};

}  // namespace ui
