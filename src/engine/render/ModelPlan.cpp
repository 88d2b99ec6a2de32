/*
 * Turns a loaded model into a plan of objects nested the way its nodes are. PlanOfModel starts at
 * the roots and PlanOfNode recurses through the children, adding a renderer component where a node
 * has a mesh. Joints are named by relative paths, not by node index.
 */
#include "engine/render/ModelPlan.h"

#include "engine/render/Model.h"
#include "engine/scene/Asset.h"

namespace render {
namespace {

std::string PathFromRoot(const Model& model, int index) {
  const Model::Node& node = model.nodes[index];
  return node.parent == Model::kNone ? node.name
                                     : PathFromRoot(model, node.parent) + "/" + node.name;
}

// Climbs out past the root, one step for `from` itself and one for each ancestor, then walks down
// by name. From "body/arm" to "body/hand" this gives "../../body/hand"; a shared ancestor is not
// used to shorten it.
std::string PathBetween(const Model& model, int from, int to) {
  std::string path;
  for (int at = from; at != Model::kNone; at = model.nodes[at].parent) path += "../";
  return path + PathFromRoot(model, to);
}

Node RendererOf(const Asset<Model>& model, int index) {
  Node fields{.kind = Node::Kind::Map,
              .key = "MeshRenderer",
              .file = std::make_shared<std::string>("models/" + model.Name() + ".glb")};
  ShowValue(model, fields.Add("model"));
  ShowValue(index, fields.Add("node"));
  if (const int skin = model->nodes[index].skin; skin != Model::kNone) {
    std::vector<std::string> paths;
    // The paths keep the order of the skin's joints.
    for (int joint : model->skins[skin].joints) paths.push_back(PathBetween(*model, index, joint));
    ShowValue(paths, fields.Add("joints"));
  }
  return fields;
}

ObjectPlan PlanOfNode(const Asset<Model>& model, int index) {
  const Model::Node& node = model->nodes[index];
  ObjectPlan plan{
      .name = node.name, .position = node.position, .rotation = node.rotation, .scale = node.scale};
  if (node.mesh != Model::kNone) plan.components.push_back(RendererOf(model, index));
  for (int child : node.children) plan.children.push_back(PlanOfNode(model, child));
  return plan;
}

}  // namespace

ObjectPlan PlanOfModel(const std::string& name) {
  const auto model = Asset<Model>::Load(name);
  // The outer object has no name of its own, so a model with several roots still makes one plan.
  ObjectPlan plan;
  for (int root : model->roots) plan.children.push_back(PlanOfNode(model, root));
  return plan;
}

}  // namespace render
