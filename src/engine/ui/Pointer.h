#pragma once

#include "engine/input/Input.h"

namespace ui {

/// Positions are in screen pixels from the bottom left corner.
struct PointerEvent {
  bool IsLeftButton() const { return button == input::Button::Left; }

  int finger = input::kMouse;
  /// Fingers count as the left button.
  input::Button button = input::Button::Left;
  Vec2 position{0};
  /// The movement since the previous event.
  Vec2 delta{0};
};

/// The base of what a component mixes in to hear of pointers. Its object is hit anywhere in its
/// rectangle. An event goes to the hit object or the nearest one above it that has receivers for
/// it.
class PointerReceiver {
 public:
  virtual ~PointerReceiver() = default;
};

class PressReceiver : public virtual PointerReceiver {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Follows every OnPointerDown, wherever the pointer is and even if the object is now inactive.
  virtual void OnPointerUp(const PointerEvent&) {}
};

class ClickReceiver : public virtual PointerReceiver {
 public:
  /// Pressed and released on the object, without having dragged another one.
  virtual void OnPointerClick(const PointerEvent&) = 0;
};

class HoverReceiver : public virtual PointerReceiver {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

class DragReceiver : public virtual PointerReceiver {
 public:
  /// The event's position is where the pointer went down, its delta the movement since.
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelReceiver : public virtual PointerReceiver {
 public:
  /// The event's delta is in notches.
  virtual void OnWheel(const PointerEvent&) = 0;
};

}  // namespace ui
