/*
 * Turns one model node into draw items, one for each piece of its mesh. Submit first tests the
 * bounds against the view, then poses the skin if there are joints, then picks each piece's
 * surface and colour, letting replacements win over the model's own. Nothing is submitted without
 * a model.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace render {

REGISTER_TYPE(MeshRenderer);

void MeshRenderer::Describe(Fields& field) {
  field("model", model);
  field("node", node);
  field("joints", joints);
  field("materials", materials);
  field("colors", colors);
}

Asset<Material> MeshRenderer::GetMaterial() const {
  return materials.empty() ? Asset<Material>() : materials.front();
}

void MeshRenderer::SetMaterial(Asset<Material> material) {
  if (materials.empty()) materials.emplace_back();
  materials.front() = std::move(material);
}

void MeshRenderer::Submit(DrawList& list) {
  if (!model) return;
  const Model::Node& source = model->nodes.at(node);
  const Model::Mesh& mesh = model->meshes.at(source.mesh);
  const Bounds bounds = WorldBounds(mesh);
  if (!list.view.Sees(bounds, source.drawDistance)) return;

  // After the view test, so unseen skins are not posed, and before the loop, whose items take
  // `jointRows`.
  if (!joints.empty()) PoseSkin(model->skins.at(source.skin));
  for (std::size_t piece = 0; piece < mesh.pieces.size(); ++piece) {
    const Surface& surface = SurfaceOf(mesh, piece);
    using enum DrawItem::Stage;
    // The item points at the geometry and surface, so both must outlast its use.
    list.Add({.geometry = &mesh.pieces[piece].geometry,
              .surface = &surface,
              .color = ColorOf(surface),
              .transform = GetTransform().Matrix(),
              .jointRows = jointRows,
              .stage = surface.alpha == Alpha::Blend ? Translucent : Solid,
              .distance = glm::distance(list.view.eye, bounds.Centre())});
  }
}

Bounds MeshRenderer::WorldBounds(const Model::Mesh& mesh) const {
  const Bounds atRest = mesh.bounds.Transformed(GetTransform().Matrix());
  if (joints.empty()) return atRest;

  // A ragdoll's joints travel far from its object; the skin stays near them.
  Bounds posed;
  for (const Ref<SceneObject>& joint : joints) posed.Add(joint->transform.Position());
  const float margin = glm::length(atRest.HalfSize());
  // The resting box's half diagonal serves as margin: half sizes (1, 2, 2) give 3 on every side.
  return {posed.min - margin, posed.max + margin};
}

void MeshRenderer::PoseSkin(const Model::Skin& skin) {
  jointRows.clear();
  for (std::size_t i = 0; i < skin.joints.size(); ++i) {
    const Mat4 rows =
        glm::transpose(joints.at(i)->transform.Matrix() * skin.inverseBindMatrices[i]);
    // The fourth row of an affine matrix is (0, 0, 0, 1), so three are enough; joint i starts at 3
    // * i.
    jointRows.insert(jointRows.end(), {rows[0], rows[1], rows[2]});
  }
}

const Surface& MeshRenderer::SurfaceOf(const Model::Mesh& mesh, std::size_t piece) const {
  // A short list or an empty slot leaves the model's own surface.
  const bool replaced = piece < materials.size() && materials[piece];
  return replaced ? materials[piece]->GetSurface() : mesh.pieces[piece].surface;
}

Color MeshRenderer::ColorOf(const Surface& surface) const {
  const auto replacement = colors.find(surface.colorProperty);
  return replacement == colors.end() ? surface.color : replacement->second;
}

}  // namespace render
