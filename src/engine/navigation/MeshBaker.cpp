/*
 * Turns loose triangles into a Detour navigation mesh with Recast. The triangles are first
 * rasterized into a grid of cells, whose open spans are grouped into regions, traced as outlines
 * and cut into polygons. A detail mesh then restores the heights, and the result is packed into a
 * single tile. A stage that fails throws through Require, and the owning pointers free what the
 * earlier stages made.
 */
#include "engine/navigation/MeshBaker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <stdexcept>

namespace navigation {
namespace {

constexpr float kCellHeight = 0.2f;
/// In cells.
constexpr int kHeadroom = 10;
// In cells of height: 4 * 0.2 lets an agent climb 0.8 metres, as the headroom of 10 cells asks for
// 2 metres.
constexpr int kHighestStep = 4;
// In cells of the grid, so 24 metres when a cell is 1 metre wide.
constexpr int kLongestEdge = 24;
// Areas in cells: a region below the first that stands alone is dropped, one below the second is
// joined to a neighbour where possible.
constexpr int kSmallestRegion = 8;
constexpr int kMergedRegion = 400;
constexpr float kOutlineError = 1;
constexpr float kDetailSpacing = 6;

// The free function is part of each pointer's value, since Recast pairs each kind of object with
// its own.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The navigation mesh cannot be built");
}

Owned<rcCompactHeightfield> Voxelize(rcContext& context, const std::vector<Vec3>& corners,
                                     float cellSize) {
  // The calls below take the address of the first corner, which an empty list does not have.
  Require(!corners.empty());
  Vec3 low;
  Vec3 high;
  rcCalcBounds(&corners.front().x, static_cast<int>(corners.size()), &low.x, &high.x);
  int width = 0;
  int depth = 0;
  rcCalcGridSize(&low.x, &high.x, cellSize, &width, &depth);

  const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
  Require(
      rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, cellSize, kCellHeight));
  // One entry for each three corners. All triangles count as walkable whatever their slope;
  // headroom and step height alone limit where an agent can go.
  const std::vector<unsigned char> areas(corners.size() / 3, RC_WALKABLE_AREA);
  Require(rcRasterizeTriangles(&context, &corners.front().x, areas.data(),
                               static_cast<int>(areas.size()), *solid, kHighestStep));

  Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  // Drops spans with too little room above them and links neighbours whose floors differ by no
  // more than the highest step.
  Require(rcBuildCompactHeightfield(&context, kHeadroom, kHighestStep, *solid, *open));
  return open;
}

Owned<rcPolyMesh> MakePolygons(rcContext& context, rcCompactHeightfield& open) {
  // This way of making regions needs no distance field, so none is built beforehand.
  Require(rcBuildRegionsMonotone(&context, open, 0, kSmallestRegion, kMergedRegion));
  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  Require(rcBuildContours(&context, open, kOutlineError, kLongestEdge, *outlines));

  Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
          polygons->npolys > 0);
  // Recast leaves the flags at zero, and Detour's default filter passes only polygons that have at
  // least one flag set.
  std::fill_n(polygons->flags, polygons->npolys, 1);
  return polygons;
}

// The result borrows the arrays of both meshes, which have to outlive its use in
// dtCreateNavMeshData.
dtNavMeshCreateParams Describe(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail) {
  dtNavMeshCreateParams mesh{};
  mesh.verts = polygons.verts;
  mesh.vertCount = polygons.nverts;
  mesh.polys = polygons.polys;
  mesh.polyAreas = polygons.areas;
  mesh.polyFlags = polygons.flags;
  mesh.polyCount = polygons.npolys;
  mesh.nvp = polygons.nvp;
  mesh.detailMeshes = detail.meshes;
  mesh.detailVerts = detail.verts;
  mesh.detailVertsCount = detail.nverts;
  mesh.detailTris = detail.tris;
  mesh.detailTriCount = detail.ntris;
  mesh.walkableHeight = kHeadroom * kCellHeight;
  mesh.walkableClimb = kHighestStep * kCellHeight;
  rcVcopy(mesh.bmin, polygons.bmin);
  rcVcopy(mesh.bmax, polygons.bmax);
  mesh.cs = polygons.cs;
  mesh.ch = polygons.ch;
  mesh.buildBvTree = true;
  return mesh;
}

}  // namespace

MeshPointer BakeMesh(const std::vector<Vec3>& triangleCorners, float cellSize) {
  rcContext context(false);
  const Owned<rcCompactHeightfield> open = Voxelize(context, triangleCorners, cellSize);
  const Owned<rcPolyMesh> polygons = MakePolygons(context, *open);
  const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  // With cells of 1 metre, heights are sampled every 6 metres and may be off by 0.2 metres.
  Require(rcBuildPolyMeshDetail(&context, *polygons, *open, kDetailSpacing * cellSize, kCellHeight,
                                *detail));

  dtNavMeshCreateParams description = Describe(*polygons, *detail);
  unsigned char* data = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&description, &data, &size));
  MeshPointer mesh(dtAllocNavMesh(), dtFreeNavMesh);
  // The flag hands the data over to the mesh, which frees it together with itself.
  Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
  return mesh;
}

}  // namespace navigation
