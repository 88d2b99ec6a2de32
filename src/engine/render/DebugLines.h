#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace render {

class DrawList;

/// Lines in the scene, for developers: they are dropped unless a tool has made them visible.
namespace DebugLines {

void SetVisible(bool visible);

/// Shows a line in this frame and for `duration` seconds of game time. With `depthTest`, things in
/// front of it hide it.
void Add(const Vec3& start, const Vec3& end, const Color& color, float duration, bool depthTest);

void Submit(DrawList& list);

}  // namespace DebugLines
}  // namespace render
