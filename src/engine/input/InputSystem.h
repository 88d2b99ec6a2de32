#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/input/Feed.h"
#include "engine/scene/FrameLoop.h"

namespace input {

/// Feeds the window's events, and marks out frames and physics steps for what has been fed.
class InputSystem final : public System {
 public:
  InputSystem();

  void BeginFrame() override { input::BeginFrame(); }
  void BeforePhysicsStep() override { step.emplace(); }
  void PhysicsStep() override { step.reset(); }

 private:
  Subscription windowEvents;
  std::optional<PhysicsStepScope> step;
};

}  // namespace input
