#pragma once

#include <string>

#include "engine/input/Input.h"

union SDL_Event;

/// How input reaches the game, from the window, a script or a test alike. What is fed waits for
/// the next BeginFrame.
namespace input {

/// Fails when no key has that name.
void FeedKey(const std::string& key, bool down);
void FeedText(std::string text);
void FeedWheel(Vec2 notches);

void FeedDown(Vec2 position, int finger = kMouse, Button button = Button::Left);
void FeedMove(Vec2 position, int finger = kMouse);
void FeedUp(int finger = kMouse, Button button = Button::Left);
void FeedMouseLeft();

/// Feeds a window's event, if it is input. `screenSize` is in pixels.
void Feed(const SDL_Event& event, Vec2 screenSize);

void BeginFrame();

/// While one exists, KeyPressed and KeyReleased tell what has happened since the previous one.
class PhysicsStepScope {
 public:
  PhysicsStepScope();
  PhysicsStepScope(const PhysicsStepScope&) = delete;
  ~PhysicsStepScope();
};

}  // namespace input
