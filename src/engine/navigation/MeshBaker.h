#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;

namespace navigation {

using MeshPointer = std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)>;

/// Makes a navigation mesh of the triangles' upper sides, on a grid of `cellSize` metres. Fails
/// when there is nothing to drive on.
MeshPointer BakeMesh(const std::vector<Vec3>& triangleCorners, float cellSize);

}  // namespace navigation
