/*
 * Bakes a model into a navigation mesh with a crowd on it, and steps that crowd for the agents.
 * The crowd is updated once for all of them before any agent reads its new place.
 */
#include "engine/navigation/Surface.h"

#include <recastnavigation/DetourCrowd.h>

#include "engine/core/Clock.h"
#include "engine/navigation/Agent.h"
#include "engine/render/Model.h"

namespace navigation {
namespace {

constexpr int kMostAgents = 64;
/// Also sets how far from the mesh an agent or its destination may be.
constexpr float kLargestAgentRadius = 2;

}  // namespace

REGISTER_TYPE_AS(Surface, "NavigationSurface");

void Surface::Describe(Fields& field) {
  field("model", model);
  field("cellSize", cellSize);
}

void Surface::Bake() {
  // The crowd marks a finished bake. If BakeMesh throws, it is still null and the next call tries
  // again.
  if (crowd) return;
  std::vector<Vec3> corners = model->Triangles();
  for (Vec3& corner : corners) corner = GetTransform().ToWorld(corner);
  mesh = BakeMesh(corners, cellSize);
  crowd = {dtAllocCrowd(), dtFreeCrowd};
  // The crowd keeps using the mesh, so the mesh has to outlive it.
  if (!crowd->init(kMostAgents, kLargestAgentRadius, mesh.get())) throw std::bad_alloc();
}

void NavigationSystem::PhysicsStep() {
  const Surface* surface = Surface::current.Get();
  if (!surface || surface->agents.empty()) return;
  surface->crowd->update(Clock::kPhysicsStep, nullptr);
  for (const Ref<Agent>& agent : surface->agents) agent->TakeStep();
}

void NavigationSystem::AfterPhysics(float blend) {
  if (!Surface::current) return;
  for (const Ref<Agent>& agent : Surface::current->agents) agent->ShowBetweenSteps(blend);
}

}  // namespace navigation
