#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// What the player is doing. It stands still within a frame; `Feed.h` is how it changes.
/// Positions are in screen pixels from the bottom left corner.
namespace input {

/// Keys go by their SDL names ("Left", "A", "Space", "Escape") and by their place on the keyboard,
/// whatever its layout.
bool KeyHeld(std::string_view key);

/// Each press and release is seen by exactly one frame and by exactly one physics step.
bool KeyPressed(std::string_view key);
bool KeyReleased(std::string_view key);

/// The text typed in this frame, in UTF-8; a '\b' stands for the backspace key.
const std::string& TypedText();

enum class Button { Left, Right, Middle };
enum class Phase { Began, Moved, Stationary, Ended };

/// The finger that the mouse plays.
inline constexpr int kMouse = -1;

/// A finger on the screen or a held mouse button. It is `Began` for one frame and `Ended` for a
/// later one, however short it was.
struct Touch {
  int finger = kMouse;
  Button button = Button::Left;
  Phase phase = Phase::Began;
  Vec2 position{0};
  /// The movement in this frame.
  Vec2 delta{0};
};

/// The fingers, the left mouse button among them, oldest first.
const std::vector<Touch>& Touches();

/// The right and middle mouse buttons, which are no fingers.
const std::vector<Touch>& SideButtons();

/// Where the mouse or the oldest finger last was.
Vec2 PointerPosition();

/// Where the mouse is; nothing while it is outside the window.
std::optional<Vec2> MousePosition();

/// The notches the wheel has turned in this frame; y is positive away from the player.
Vec2 Wheel();

/// "Mouse X": a tenth of the pixels that the pointer has moved to the right in this frame.
/// "Jump": 1 while the left shift key is held. Any other name fails.
float Axis(std::string_view name);

/// A locked pointer is hidden, and moves without ever reaching the window's edge.
bool PointerLocked();
void SetPointerLocked(bool locked);

}  // namespace input
