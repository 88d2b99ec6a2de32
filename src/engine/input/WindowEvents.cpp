/*
 * Translates SDL events into calls of the Feed functions. Positions change from window units below
 * the top left corner to pixels above the bottom left one. Mouse events that SDL derives from
 * touches, and touches that it derives from the mouse, are dropped, or one gesture would be fed
 * twice.
 */
#include <SDL.h>

#include "engine/input/Feed.h"

namespace input {
namespace {

/// Where the mouse was last fed; a locked pointer goes on from there by relative movements.
Vec2 mouse{0};

/// A window counts from its top left corner, and in larger units on a dense display.
Vec2 PixelsPerUnit(Uint32 windowId, Vec2 screenSize) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  if (!window) return {1, -1};
  glm::ivec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  // For a window of 800 by 600 units on a screen of 1600 by 1200 pixels this is (2, -2).
  return Vec2(1, -1) * screenSize / Vec2(size);
}

Vec2 ToScreen(Uint32 windowId, Vec2 point, Vec2 screenSize) {
  // The top row is height - 1, not height: with 600 pixels and one per unit, y = 0 becomes 599 and
  // y = 599 becomes 0.
  return point * PixelsPerUnit(windowId, screenSize) + Vec2(0, screenSize.y - 1);
}

void OnKey(const SDL_KeyboardEvent& event) {
  const std::string key = SDL_GetScancodeName(event.keysym.scancode);
  // Keys without a name are skipped, because FeedKey would throw.
  if (!key.empty()) FeedKey(key, event.state == SDL_PRESSED);
}

void OnMotion(const SDL_MouseMotionEvent& event, Vec2 screenSize) {
  if (event.which == SDL_TOUCH_MOUSEID) return;
  if (PointerLocked()) {
    // A movement has no origin, so it is scaled and flipped but not offset.
    mouse += Vec2(event.xrel, event.yrel) * PixelsPerUnit(event.windowID, screenSize);
  } else {
    mouse = ToScreen(event.windowID, {event.x, event.y}, screenSize);
  }
  FeedMove(mouse);
}

void OnButton(const SDL_MouseButtonEvent& event, Vec2 screenSize) {
  // SDL numbers the extra buttons above the right one.
  if (event.which == SDL_TOUCH_MOUSEID || event.button > SDL_BUTTON_RIGHT) return;
  const Button button = event.button == SDL_BUTTON_LEFT    ? Button::Left
                        : event.button == SDL_BUTTON_RIGHT ? Button::Right
                                                           : Button::Middle;
  if (event.state == SDL_RELEASED) return FeedUp(kMouse, button);
  FeedDown(ToScreen(event.windowID, {event.x, event.y}, screenSize), kMouse, button);
}

void OnFinger(const SDL_TouchFingerEvent& event, Vec2 screenSize) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  // The mask leaves a number that is not negative, so no finger can pass for kMouse, which is -1.
  const int finger = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
  // SDL gives finger positions as fractions of the window, with y downwards.
  const Vec2 position = Vec2(event.x, 1 - event.y) * screenSize;
  if (event.type == SDL_FINGERDOWN) return FeedDown(position, finger);
  // A lift carries a position as well; it has to be fed before the up, after which the touch has
  // ended.
  FeedMove(position, finger);
  if (event.type == SDL_FINGERUP) FeedUp(finger);
}

}  // namespace

void Feed(const SDL_Event& event, Vec2 screenSize) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return OnKey(event.key);
    case SDL_TEXTINPUT:
      return FeedText(event.text.text);
    case SDL_MOUSEMOTION:
      return OnMotion(event.motion, screenSize);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return OnButton(event.button, screenSize);
    case SDL_MOUSEWHEEL:
      return FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return OnFinger(event.tfinger, screenSize);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) FeedMouseLeft();
      return;
    default:
      return;
  }
}

}  // namespace input
