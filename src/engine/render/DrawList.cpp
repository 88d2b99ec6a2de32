#include "engine/render/DrawList.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/SurfaceShader.h"
#include "engine/render/Texture.h"

namespace render {
namespace {

using Stage = DrawItem::Stage;

void Switch(GLenum feature, bool on) {
  (on ? glEnable : glDisable)(feature);
}

std::pair<Stage, float> Rank(const DrawItem& item) {
  return {item.stage, item.stage == Stage::Solid ? item.distance : -item.distance};
}

ShaderFeatures FeaturesOf(const DrawItem& item) {
  return {.lit = !item.surface->unlit,
          .skinned = !item.jointRows.empty(),
          .textured = item.surface->texture != nullptr,
          .masked = item.surface->alpha == Alpha::Mask};
}

void SetState(const DrawItem& item) {
  const bool mirrored = glm::determinant(glm::mat3(item.transform)) < 0;
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  Switch(GL_CULL_FACE, !item.surface->doubleSided);
  Switch(GL_BLEND, item.surface->alpha == Alpha::Blend);
  glDepthMask(item.stage == Stage::Solid);
  glDepthRangef(item.stage == Stage::Sky ? 1 : 0, item.stage == Stage::InFront ? 0 : 1);
  if (item.surface->texture) item.surface->texture->Bind();
}

void SetScene(Program& shader, const View& view, const Light& light, const Fog& fog) {
  shader.Set("worldToClip", view.worldToClip);
  shader.Set("eye", view.eye);
  shader.Set("sunDirection", Direction(light.sunDirection));
  shader.Set("sunColor", light.sunColor * light.sunStrength);
  shader.Set("skyAmbient", light.skyAmbient);
  shader.Set("groundAmbient", light.groundAmbient);
  shader.Set("rimColor", light.rimColor);
  shader.Set("fogColor", fog.color);
  shader.Set("fogStart", fog.start);
  shader.Set("fogEnd", std::max(fog.end, fog.start + 1));
}

void SetItem(Program& shader, const DrawItem& item, const Fog& fog) {
  shader.Set("color", item.color);
  shader.Set("fogMax", item.surface->fog ? fog.max : 0.f);
  if (item.jointRows.empty()) {
    shader.Set("transform", item.transform);
  } else {
    shader.Set("jointRows", item.jointRows);
  }
}

}  // namespace

View::View(const Vec3& eye, const Mat4& worldToClip) : eye(eye), worldToClip(worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool View::Sees(const Bounds& bounds, float maxDistance) const {
  if (worldToClip == Mat4{0}) return true;
  if (bounds.DistanceTo(eye) > maxDistance) return false;
  const Vec4 centre(bounds.Centre(), 1);
  const Vec3 half = bounds.HalfSize();
  return std::ranges::all_of(planes, [&](const Vec4& plane) {
    return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}

void DrawList::Draw() {
  std::ranges::stable_sort(items, {}, Rank);
  Draw(std::numeric_limits<std::size_t>::max());
}

void DrawList::Rehearse() {
  Draw(3);
}

void DrawList::Draw(std::size_t indexLimit) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const Program* current = nullptr;
  for (const DrawItem& item : items) {
    Program& shader = SurfaceShader(FeaturesOf(item));
    if (std::exchange(current, &shader) != &shader) {
      shader.Use();
      SetScene(shader, view, light, fog);
    }
    SetState(item);
    SetItem(shader, item, fog);
    item.geometry->Draw(std::min(indexLimit, item.geometry->Indices().size()));
  }
}

}  // namespace render
