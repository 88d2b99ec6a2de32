#pragma once

#include <memory>
#include <vector>

/// A part of the engine that takes its turn in every frame. The hooks are listed in frame order;
/// at each, the systems run in the order in which they were added.
class System {
 public:
  virtual ~System() = default;

  /// Input and finished requests.
  virtual void BeginFrame() {}
  /// Before and after the components' OnPhysicsStep, once per step.
  virtual void BeforePhysicsStep() {}
  virtual void PhysicsStep() {}
  /// Before OnFrame. `blend` in [0, 1) is how far game time has run into the next step.
  virtual void AfterPhysics(float /*blend*/) {}
  /// After the routines and before OnLateFrame.
  virtual void Animate() {}
  /// After OnLateFrame, whether or not the frame is drawn.
  virtual void Layout() {}
  virtual void Draw() {}
  /// After destruction and scene changes.
  virtual void EndFrame() {}
};

/// Runs the systems and the scene's components, one frame at a time.
class FrameLoop {
 public:
  FrameLoop() = default;
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  /// Quits: runs the closing hooks, frees all objects, then ends the systems, last to first.
  ~FrameLoop();

  template <class T, class... Args>
  T& Add(Args&&... args) {
    systems.push_back(std::make_unique<T>(std::forward<Args>(args)...));
    return static_cast<T&>(*systems.back());
  }

  /// Loads the first scene of the build order and runs the run-on-load hooks.
  void Boot();

  void RunFrame(double realSeconds, bool draw);

  /// Lays out and draws what exists now, without letting time pass.
  void Draw();

 private:
  void RunPhysics();
  void Each(void (System::*hook)());

  std::vector<std::unique_ptr<System>> systems;
  /// Game time that physics has not simulated yet, in seconds.
  double physicsDebt = 0;
};
