#pragma once

#include <initializer_list>

namespace physics {

/// Decides what a collider hits and which rays see it.
enum class Layer { Default, Road, Barrier, Racer, Ragdoll, Traffic };

struct LayerMask {
  constexpr LayerMask(std::initializer_list<Layer> layers) {
    for (Layer layer : layers) bits |= 1 << static_cast<int>(layer);
  }

  int bits = 0;
};

/// The layers that a solid collider of this one bumps into. Scenery never meets scenery.
constexpr LayerMask LayersHitBy(Layer layer) {
  using enum Layer;
  switch (layer) {
    case Racer:
      return {Default, Road, Barrier, Racer};
    case Ragdoll:
      return {Default, Road, Barrier, Traffic};
    case Traffic:
      return {Ragdoll};
    default:
      return {Racer, Ragdoll};
  }
}

}  // namespace physics
