/*
 * Sorts a frame's items into drawing order and issues their OpenGL calls. Draw starts the sifting
 * on the sorted items, then waits for each item's indices in turn and draws those. Every draw
 * picks a shader by the item's features; the scene's values are set when the shader changes, the
 * item's own state and values each time. View supplies the matrix for the shaders and the frustum
 * planes for culling.
 */
#include "engine/render/DrawList.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/SiftAhead.h"
#include "engine/render/SurfaceShader.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace render {
namespace {

using Stage = DrawItem::Stage;

/// A software rasterizer's threads stand idle until a flush; with one now and then, they fill in
/// the near things while this thread still works on the far ones.
constexpr std::size_t kTrianglesPerFlush = 9000;

void Switch(GLenum feature, bool on) {
  (on ? glEnable : glDisable)(feature);
}

// Blending needs the far things first, so distances outside the solid stage are negated: 30 metres
// ranks as -30, before -10.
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
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glFrontFace(IsMirrored(item) ? GL_CCW : GL_CW);
  Switch(GL_CULL_FACE, !item.surface->doubleSided);
  Switch(GL_BLEND, item.surface->alpha == Alpha::Blend);
  glDepthMask(item.stage == Stage::Solid);
  // The sky is flattened onto the farthest depth and InFront onto the nearest. Both still pass the
  // depth test there because it accepts equal values.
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
  // Keeps at least a metre between start and end, so that the range cannot be empty or reversed.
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

bool IsMirrored(const DrawItem& item) {
  return glm::determinant(glm::mat3(item.transform)) < 0;
}

View::View(const Vec3& eye, const Mat4& worldToClip) : eye(eye), worldToClip(worldToClip) {
  // GLM stores columns, so the transpose makes rows accessible. A point is inside when -w <= x <=
  // w, and likewise for y and z; each half of that is one plane, such as row 3 plus row 0.
  const Mat4 rows = glm::transpose(worldToClip);
  planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool View::Sees(const Bounds& bounds, float maxDistance) const {
  // The matrix of OfEverything; returning here also skips the distance limit.
  if (worldToClip == Mat4{0}) return true;
  if (bounds.DistanceTo(eye) > maxDistance) return false;
  const Vec4 centre(bounds.Centre(), 1);
  const Vec3 half = bounds.HalfSize();
  // Tests the box's corner that lies farthest along each plane's normal. A box wholly outside one
  // plane is rejected; one near a frustum corner may pass though it is out of sight.
  return std::ranges::all_of(planes, [&](const Vec4& plane) {
    return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}

void DrawList::Draw() {
  static SiftAhead sifting;
  // Stability matters: items of equal rank keep the order in which they were added, as the sun
  // over the sky's dome needs.
  std::ranges::stable_sort(items, {}, Rank);
  sifting.Start(items, view);
  // The sifting thread reads the items until it is through them.
  struct Finish {
    // A destructor, so that it also runs when a draw throws.
    ~Finish() { sifting.Finish(); }
  } finish;
  std::size_t unflushed = 0;
  // Solids sort first, so this turns false just once, at the first item of another stage, even if
  // there was no solid before it.
  bool solid = true;
  for (std::size_t index = 0; index < items.size(); ++index) {
    const DrawItem& item = items[index];
    // The rasterizer's threads fill in the last solids while this one works on the rest, and the
    // whole scene while the overlay is laid out.
    if (std::exchange(solid, item.stage == Stage::Solid) && !solid) {
      glFlush();
      unflushed = 0;
    }
    const std::span<const unsigned> indices = sifting.Await(index);
    if (!indices.empty()) Draw(item, indices);
    unflushed += indices.size() / 3;
    if (unflushed < kTrianglesPerFlush) continue;
    glFlush();
    unflushed = 0;
  }
  glFlush();
}

void DrawList::Rehearse() {
  // Each geometry needs at least three indices here. Order and culling do not matter, so nothing
  // is sorted or sifted.
  for (const DrawItem& item : items) Draw(item, std::span(item.geometry->Indices()).first(3));
}

void DrawList::Draw(const DrawItem& item, std::span<const unsigned> indices) {
  Program& shader = SurfaceShader(FeaturesOf(item));
  // Uniforms belong to a program, so the scene's values must be set again for each one switched
  // to.
  if (std::exchange(currentShader, &shader) != &shader) {
    shader.Use();
    SetScene(shader, view, light, fog);
  }
  SetState(item);
  SetItem(shader, item, fog);
  item.geometry->Draw(indices);
}

}  // namespace render
