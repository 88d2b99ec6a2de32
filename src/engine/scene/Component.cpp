/*
 * Drives a component through its life. Create runs OnCreate once, Refresh compares the switches
 * with `running` to choose OnEnable or OnDisable, and End closes with OnDestroy. Routines and
 * delayed calls are kept in separate lists, so StopRoutines leaves the delayed calls going.
 */
#include "engine/scene/Component.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {

// The action is taken by value because the coroutine outlives the call that made it.
Routine CallOnce(float delay, std::function<void()> action) {
  co_await Wait::Seconds(delay);
  action();
}

Routine CallRepeatedly(float firstDelay, float interval, std::function<void()> action) {
  co_await Wait::Seconds(firstDelay);
  while (true) {
    // Guarded, so that one failing call does not end the repetition. With a first delay of 2 and
    // an interval of 5, calls come after about 2, 7 and 12 seconds.
    Log::Guard(action);
    co_await Wait::Seconds(interval);
  }
}

}  // namespace

Component::~Component() {
  StopRoutines();
  for (const DelayedCall& call : delayedCalls) call.routine.Stop();
}

void Component::SetEnabled(bool on) {
  if (enabled == on) return;
  enabled = on;
  Refresh();
}

void Component::Destroy() {
  if (doomed) return;
  doomed = true;
  World::Get().DestroyLater(*this);
}

RoutineHandle Component::Start(Routine routine) {
  if (!object->IsActive()) {
    Log::Warning(
        fmt::format("{} cannot start a routine: '{}' is inactive", TypeName(), object->Path()));
    return {};
  }
  std::erase_if(routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
  // A copy, since the first step may start or stop routines and so change the list.
  RoutineHandle handle = routines.emplace_back(std::move(routine));
  handle.RunFirstStep();
  return handle;
}

void Component::StopRoutines() {
  for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::CallAfter(std::string name, float seconds, std::function<void()> action) {
  Schedule(std::move(name), CallOnce(seconds, std::move(action)));
}

void Component::CallEvery(std::string name, float firstDelay, float seconds,
                          std::function<void()> action) {
  Schedule(std::move(name), CallRepeatedly(firstDelay, seconds, std::move(action)));
}

void Component::CancelCalls(std::string_view name) {
  for (const DelayedCall& call : delayedCalls) {
    if (call.name == name) call.routine.Stop();
  }
}

void Component::Schedule(std::string name, Routine call) {
  // Cancelled and finished calls leave the list only here. A name may occur more than once;
  // CancelCalls stops all that bear it.
  std::erase_if(delayedCalls, [](const DelayedCall& each) { return !each.routine.IsRunning(); });
  delayedCalls.push_back({std::move(name), RoutineHandle(std::move(call))});
  delayedCalls.back().routine.RunFirstStep();
}

void Component::Create() {
  if (life != Life::Dormant || !object->IsActive() || IsDoomed()) return;
  // While this lasts, Refresh does not enable the component, even if OnCreate calls SetEnabled.
  life = Life::Creating;
  try {
    OnCreate();
  } catch (...) {
    // A failed OnCreate still counts as done: it is not tried again, and End will run OnDestroy.
    life = Life::Created;
    throw;
  }
  life = Life::Created;
}

void Component::Refresh() {
  // A doomed component is not enabled any more, but one that is running already is not disabled
  // just for being doomed.
  const bool shouldRun = life == Life::Created && IsActiveAndEnabled() && (running || !IsDoomed());
  if (running == shouldRun) return;
  // Set before the hooks, so that a SetEnabled inside them compares with the new state.
  running = shouldRun;
  SceneObject::NoteTreeChange();

  if (running) {
    if (!started) World::Get().StartLater(*this);
    Log::Guard([this] { OnEnable(); });
  } else {
    // Dropped first, so events raised during OnDisable no longer reach these handlers.
    subscriptionsWhileEnabled.clear();
    Log::Guard([this] { OnDisable(); });
  }
}

void Component::End() {
  if (std::exchange(life, Life::Ended) != Life::Created) return;
  Log::Guard([this] { OnDestroy(); });
  subscriptions.clear();
}
