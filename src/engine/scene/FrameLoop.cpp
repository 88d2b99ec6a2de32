/*
 * Drives a frame as a fixed sequence of system hooks, world phases and routine steps. Physics
 * shares the frame's time through a debt that is paid off in whole steps, and each system hook is
 * called in a Log::Guard of its own.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Application.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

FrameLoop::~FrameLoop() {
  // The world quits while the systems still exist. They are then popped from the back, because a
  // vector's own destructor promises no such order.
  World::Get().Quit();
  Scenes::CancelLoad();
  Routines::StopAll();
  while (!systems.empty()) systems.pop_back();
}

void FrameLoop::Boot() {
  Scenes::Load(Scenes::NameAt(0));
  Scenes::AdvanceLoad();
  if (!Application::ExitCode()) Application::RunLoadHooks();
}

void FrameLoop::RunFrame(double realSeconds, bool draw) {
  World& world = World::Get();
  Clock::Advance(realSeconds);
  Each(&System::BeginFrame);
  Application::RunPosted();
  world.RunStarts();
  RunPhysics();
  world.RunFrame();
  Routines::ResumeDue();
  // Whatever this frame has switched on is set up before it is first seen.
  world.RunStarts();
  Each(&System::Animate);
  world.RunLateFrame();
  Each(&System::Layout);
  if (draw) Each(&System::Draw);
  Routines::ResumeAtFrameEnd();
  world.RunDestruction();
  Scenes::AdvanceLoad();
  Each(&System::EndFrame);
}

void FrameLoop::Draw() {
  Each(&System::Layout);
  Each(&System::Draw);
}

void FrameLoop::RunPhysics() {
  constexpr double kTolerance = 1e-6;
  physicsDebt += Clock::FrameTime();
  // If a step were 0.02 and the debt 0.05, two steps would run and leave 0.01, a blend of 0.5. The
  // tolerance can leave the debt slightly below zero, which Clamp01 evens out.
  while (physicsDebt + kTolerance >= Clock::kPhysicsStep) {
    physicsDebt -= Clock::kPhysicsStep;
    Each(&System::BeforePhysicsStep);
    World::Get().RunPhysicsStep();
    Each(&System::PhysicsStep);
  }

  const float blend = Clamp01(static_cast<float>(physicsDebt / Clock::kPhysicsStep));
  for (const auto& system : systems) Log::Guard([&] { system->AfterPhysics(blend); });
}

void FrameLoop::Each(void (System::*hook)()) {
  for (const auto& system : systems) Log::Guard([&] { (system.get()->*hook)(); });
}
