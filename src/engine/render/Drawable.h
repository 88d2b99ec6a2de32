#pragma once

#include "engine/scene/Rostered.h"

namespace render {

class DrawList;

/// A component that shows in the 3D scene.
class Drawable : public Rostered<Drawable> {
 public:
  /// Adds what the list's view sees of it.
  virtual void Submit(DrawList& list) = 0;
};

}  // namespace render
