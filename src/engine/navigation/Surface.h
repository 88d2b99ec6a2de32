#pragma once

#include "engine/navigation/MeshBaker.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"

class dtCrowd;

namespace render {
struct Model;
}

namespace navigation {

class Agent;

/// The ground on which the scene's agents move. It costs nothing until it is baked.
class Surface final : public Component {
 public:
  /// Fails when the scene has none.
  static Surface& Current() { return *current; }

  void Describe(Fields& field) override;

  /// Builds the navigation mesh, unless that is done. Otherwise the first agent has to wait for it.
  void Bake();

 private:
  friend class Agent;
  friend class NavigationSystem;

  void OnCreate() override { current = this; }

  static inline Ref<Surface> current;

  Asset<render::Model> model;
  /// Metres.
  float cellSize = 1;

  MeshPointer mesh{nullptr, nullptr};
  std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd{nullptr, nullptr};
  std::vector<Ref<Agent>> agents;
};

/// Moves the agents in step with physics, which it must precede.
class NavigationSystem final : public System {
  void PhysicsStep() override;
  void AfterPhysics(float blend) override;
};

}  // namespace navigation
