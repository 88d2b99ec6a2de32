/*
 * Loads models by name and gathers their triangles as plain points in the model's space. Triangles
 * starts at the roots or at one named node; CollectTriangles walks down through the children,
 * while ToModelSpace climbs to the root for each node that has a mesh.
 */
#include "engine/render/Model.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "engine/scene/AssetFiles.h"
#include "engine/scene/Node.h"

namespace render {
namespace {

// Applies scale first, then rotation, then position, and the parents' placement last; above a root
// the identity ends the climb.
Mat4 ToModelSpace(const Model& model, int index) {
  if (index == Model::kNone) return Mat4{1};
  const Model::Node& node = model.nodes[index];
  const Mat4 placed = glm::translate(ToModelSpace(model, node.parent), node.position);
  return glm::scale(placed * glm::mat4_cast(node.rotation), node.scale);
}

void CollectTriangles(const Model& model, int index, std::vector<Vec3>& corners) {
  const Model::Node& node = model.nodes[index];
  for (int child : node.children) CollectTriangles(model, child, corners);
  if (node.mesh == Model::kNone) return;

  const Mat4 transform = ToModelSpace(model, index);
  for (const Model::Piece& piece : model.meshes[node.mesh].pieces) {
    // Positions and indices survive the upload to the driver, so this works on geometry already
    // drawn.
    for (unsigned vertex : piece.geometry.Indices()) {
      corners.emplace_back(transform * Vec4(piece.geometry.Positions()[vertex], 1));
    }
  }
}

}  // namespace

std::shared_ptr<Model> Model::Load(const std::string& name) {
  return std::make_shared<Model>(Import(AssetFiles::Require("models/" + name + ".glb")));
}

std::vector<Vec3> Model::Triangles(std::string_view nodeName) const {
  std::vector<Vec3> corners;
  if (nodeName.empty()) {
    for (int root : roots) CollectTriangles(*this, root, corners);
    return corners;
  }
  const auto node = std::ranges::find(nodes, nodeName, &Node::name);
  if (node == nodes.end()) throw DataError("the model has no node '" + std::string(nodeName) + "'");
  CollectTriangles(*this, static_cast<int>(node - nodes.begin()), corners);
  return corners;
}

}  // namespace render
