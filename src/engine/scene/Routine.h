#pragma once

#include <coroutine>
#include <memory>
#include <utility>

/// What a routine waits for: `co_await Wait::Seconds(2);`. Every wait lasts at least until the next
/// frame, except EndOfFrame.
struct Wait {
  enum class Kind { Frame, FrameEnd, GameTime, RealTime };

  static Wait NextFrame() { return {Kind::Frame}; }
  static Wait EndOfFrame() { return {Kind::FrameEnd}; }
  /// Follows the time scale.
  static Wait Seconds(float seconds) { return {Kind::GameTime, seconds}; }
  static Wait RealSeconds(float seconds) { return {Kind::RealTime, seconds}; }

  Kind kind = Kind::Frame;
  float seconds = 0;
};

/// The return type of a coroutine that Component::Start runs over several frames. Take arguments by
/// value, and write it as a member function: a lambda's captures would not outlive the call.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }

    Wait wait;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }

 private:
  friend class RoutineTask;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

class RoutineTask;

/// Refers to a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  /// Schedules a routine without running its first step.
  explicit RoutineHandle(Routine routine);

  void RunFirstStep() const;
  bool IsRunning() const;

  /// Does nothing to a routine that has ended. One that stops itself goes on until its next wait.
  void Stop() const;

  bool operator==(const RoutineHandle& other) const { return task.lock() == other.task.lock(); }

 private:
  std::weak_ptr<RoutineTask> task;
};

/// Called by the frame loop.
namespace Routines {

void ResumeDue();
void ResumeAtFrameEnd();
void StopAll();

}  // namespace Routines
