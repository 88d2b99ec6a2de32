#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/render/ModelPlan.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"

namespace render {

RenderSystem::RenderSystem() {
  ObjectPlan::SetModelImporter(PlanOfModel);
}

RenderSystem::~RenderSystem() {
  Window::Close();
}

void RenderSystem::BeginFrame() {
  Window::PollEvents();
}

void RenderSystem::Draw() {
  DrawFrame();
  if (Window::IsOpen()) Window::Finish();
}

void RunInWindow(FrameLoop& loop) {
  using WallClock = std::chrono::steady_clock;
  constexpr std::chrono::nanoseconds kFramePeriod{1'000'000'000 / 60};

  const Subscription focus = Window::onFocus.Subscribe(Application::SetFocus);
  const Subscription close = Window::onCloseRequest.Subscribe([] { Application::Quit(); });
  WallClock::time_point frameStart = WallClock::now() - kFramePeriod;
  while (!Application::ExitCode()) {
    // Frames are timed by when they were due, so that late wake-ups do not show as jitter.
    const WallClock::time_point due = std::max(frameStart + kFramePeriod, WallClock::now());
    std::this_thread::sleep_until(due);
    // The frame drawn last is shown when it is due, however long drawing it took, as a display
    // that waits for its refresh would show it.
    Window::Present();
    loop.RunFrame(std::chrono::duration<double>(due - frameStart).count(), !Window::IsMinimized());
    frameStart = due;
  }
}

}  // namespace render
