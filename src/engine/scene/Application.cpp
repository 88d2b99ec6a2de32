/*
 * Holds the state of the whole run: the exit code, the focus, and the actions and hooks waiting
 * for the frame loop. Only the posted actions are guarded by a lock.
 */
#include "engine/scene/Application.h"

#include <malloc.h>

#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Routine.h"
#include "engine/scene/World.h"

namespace Application {
namespace {

std::optional<int> requestedExit;
bool focused = true;
std::mutex postedLock;
std::vector<std::function<void()>> posted;
// Initialised at compile time, so static initialisers in other files can add hooks in whatever
// order they run.
constinit std::vector<void (*)()> loadHooks;

Routine CallLater(float realSeconds, std::function<void()> action) {
  co_await Wait::RealSeconds(realSeconds);
  action();
}

// Empties the queue under the lock but lets the actions run without it, so one that calls Post
// does not deadlock and its action waits for the next RunPosted.
std::vector<std::function<void()>> TakePosted() {
  const std::scoped_lock lock(postedLock);
  return std::exchange(posted, {});
}

}  // namespace

void Quit(int exitCode) {
  // After 3, neither 0 nor 4 replaces it; after 0, 3 does.
  if (requestedExit.value_or(0) == 0) requestedExit = exitCode;
}

std::optional<int> ExitCode() {
  return requestedExit;
}

bool HasFocus() {
  return focused;
}

void SetFocus(bool hasFocus) {
  if (std::exchange(focused, hasFocus) != hasFocus) World::Get().RunFocus(hasFocus);
}

void Post(std::function<void()> action) {
  const std::scoped_lock lock(postedLock);
  posted.push_back(std::move(action));
}

void CallAfter(float realSeconds, std::function<void()> action) {
  RoutineHandle(CallLater(realSeconds, std::move(action))).RunFirstStep();
}

void ReleaseFreeMemory() {
  malloc_trim(0);
}

bool RunOnLoad(void (*hook)()) noexcept {
  loadHooks.push_back(hook);
  return true;
}

void RunPosted() {
  for (const auto& action : TakePosted()) Log::Guard(action);
}

void RunLoadHooks() {
  for (const auto hook : loadHooks) Log::Guard(hook);
}

}  // namespace Application
