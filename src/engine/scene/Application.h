#pragma once

#include <functional>
#include <optional>

/// The run as a whole.
namespace Application {

/// Ends the run after this frame. A failure is never overwritten by a later success.
void Quit(int exitCode = 0);

/// Set once Quit has been called.
std::optional<int> ExitCode();

bool HasFocus();

/// Tells every running component when the focus changes.
void SetFocus(bool hasFocus);

/// Runs `action` on the main thread at the start of the next frame. May be called from any thread.
void Post(std::function<void()> action);

/// Runs `action` after that much real time, whatever becomes of the caller and its scene; so it
/// should hold values and Refs only.
void CallAfter(float realSeconds, std::function<void()> action);

/// Gives memory that has been freed back to the system.
void ReleaseFreeMemory();

/// Adds a function that runs once, after the first scene has loaded. For static initialisers:
/// `const bool hooked = Application::RunOnLoad(&Function);`.
bool RunOnLoad(void (*hook)()) noexcept;

/// Called by the frame loop.
void RunPosted();
void RunLoadHooks();

}  // namespace Application
