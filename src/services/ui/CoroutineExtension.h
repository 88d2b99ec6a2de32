#pragma once

#include "engine/scene/Component.h"

namespace ZeltDev::Extensions {

/// A slot for at most one routine of its owner: assigning a routine stops the one held before.
class CoroutineExtension {
 public:
  explicit CoroutineExtension(Component& owner) : owner(owner) {}

  Component& Owner() const { return owner; }

  const RoutineHandle& Coroutine() const { return coroutine; }
  void SetCoroutine(RoutineHandle started) { std::exchange(coroutine, std::move(started)).Stop(); }

 private:
  Component& owner;
  RoutineHandle coroutine;
};

}  // namespace ZeltDev::Extensions
