/*
 * Keeps the running coroutines in one list and resumes each when its wait is over. A step runs
 * until the coroutine waits again or ends, and the new wait is then read from its promise. The
 * list owns the tasks; handles only observe them.
 */
#include "engine/scene/Routine.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

class RoutineTask {
 public:
  explicit RoutineTask(Routine started) : routine(std::move(started)) {}

  bool IsRunning() const { return !isStopped; }
  bool WaitsForFrameEnd() const { return wait.kind == Wait::Kind::FrameEnd; }

  bool IsDue() const {
    // A wait never ends in the frame in which it began, even one of zero seconds; frame-end waits
    // have their own pass.
    if (waitingSince == Clock::Frame() || WaitsForFrameEnd()) return false;
    if (wait.kind == Wait::Kind::Frame) return true;
    if (wait.kind == Wait::Kind::GameTime && Clock::FrameTime() == 0) return false;
    return Now() + kTolerance >= dueTime;
  }

  void Resume() {
    if (isStopped) return;
    isInsideStep = true;
    routine->handle.resume();
    isInsideStep = false;

    if (isStopped || routine->handle.done()) {
      Stop();
    } else {
      BeginWait(routine->handle.promise().wait);
    }
  }

  void Stop() {
    isStopped = true;
    // A routine may stop itself, and destroying a coroutine while it runs is undefined. Resume
    // then calls Stop again after the step.
    if (!isInsideStep) routine.reset();
  }

 private:
  /// Keeps rounding in the sum of frame times from costing a whole frame.
  static constexpr double kTolerance = 1e-6;

  double Now() const {
    return wait.kind == Wait::Kind::GameTime ? Clock::GameTime() : Clock::RealTime();
  }

  /// A timed wait counts from when the one before it was due, so that a routine that ticks keeps
  /// its rate at every frame rate.
  void BeginWait(Wait next) {
    const bool continuesTicking = next.kind == wait.kind;
    wait = next;
    // With waits of 0.1 s, one due at 1.00 but resumed at 1.03 is next due at 1.10, not 1.13. If
    // resumed at 1.25 it is due at 1.25, so missed ticks do not pile up.
    dueTime = std::max((continuesTicking ? dueTime : Now()) + wait.seconds, Now());
    waitingSince = Clock::Frame();
  }

  std::optional<Routine> routine;
  Wait wait;
  double dueTime = 0;
  std::int64_t waitingSince = 0;
  bool isInsideStep = false;
  bool isStopped = false;
};

namespace {

std::vector<std::shared_ptr<RoutineTask>> tasks;

template <class Predicate>
void ResumeWhere(Predicate isReady) {
  // Steps start further routines, which moves the list.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    // The count was taken beforehand, so routines started in this pass are not visited in it.
    if (isReady(*tasks[i])) tasks[i]->Resume();
  }
  std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
  // The bare throw passes the exception now being handled on to Guard.
  Log::Guard([] { throw; });
}

RoutineHandle::RoutineHandle(Routine routine)
    : task(tasks.emplace_back(std::make_shared<RoutineTask>(std::move(routine)))) {}

void RoutineHandle::RunFirstStep() const {
  if (const auto locked = task.lock()) locked->Resume();
}

bool RoutineHandle::IsRunning() const {
  const auto locked = task.lock();
  return locked && locked->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto locked = task.lock()) locked->Stop();
}

void Routines::ResumeDue() {
  ResumeWhere([](const RoutineTask& task) { return task.IsDue(); });
}

void Routines::ResumeAtFrameEnd() {
  ResumeWhere([](const RoutineTask& task) { return task.WaitsForFrameEnd(); });
}

void Routines::StopAll() {
  // Handles that outlive this find their task gone and read as not running.
  tasks.clear();
}
