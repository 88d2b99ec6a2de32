#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"

namespace render {

/// Colours by property name; each replaces the colour of the surfaces that have that property.
using ColorOverrides = std::map<std::string, Color>;

/// Draws the mesh of one of a model's nodes, bent by its joints if it has a skin.
class MeshRenderer final : public Drawable {
 public:
  void Describe(Fields& field) override;
  void Submit(DrawList& list) override;

  /// What replaces the mesh's first surface; empty while that is the model's own.
  Asset<Material> GetMaterial() const;
  void SetMaterial(Asset<Material> material);

  const ColorOverrides& Colors() const { return colors; }
  void SetColors(ColorOverrides overrides) { colors = std::move(overrides); }

 private:
  Bounds WorldBounds(const Model::Mesh& mesh) const;
  void PoseSkin(const Model::Skin& skin);
  const Surface& SurfaceOf(const Model::Mesh& mesh, std::size_t piece) const;
  Color ColorOf(const Surface& surface) const;

  Asset<Model> model;
  int node = 0;
  std::vector<Ref<SceneObject>> joints;
  /// Replace the mesh's surfaces, piece by piece.
  std::vector<Asset<Material>> materials;
  ColorOverrides colors;

  std::vector<Vec4> jointRows;
};

}  // namespace render
