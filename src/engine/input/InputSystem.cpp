/*
 * Passes window events, with the window's size at that moment, to Feed.
 */
#include "engine/input/InputSystem.h"

#include "engine/render/Window.h"

namespace input {

InputSystem::InputSystem()
    : windowEvents(
          Window::onEvent.Subscribe([](const SDL_Event& event) { Feed(event, Window::Size()); })) {}

}  // namespace input
