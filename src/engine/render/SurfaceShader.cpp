/*
 * Builds the scene's shader in variants, switched by preprocessor defines and kept once built. The
 * vertex stage skins, lights and fogs, and passes on a colour to be multiplied by the texture and,
 * when textured, a separate one to be added. Fog rises fast and then levels off: halfway from
 * fogStart to fogEnd, depth 0.5 gives 0.5 * 1.5, or 0.75 of fogMax.
 */
#include "engine/render/SurfaceShader.h"

#include <fmt/core.h>

#include "engine/render/Model.h"

namespace render {
namespace {

// Light and fog are worked out per vertex: on a software rasterizer, pixels are what costs.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec3 normal;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;

uniform mat4 worldToClip, transform;
uniform vec4 jointRows[3 * MAX_JOINTS];
uniform vec3 eye, sunDirection;
uniform vec4 color, sunColor, skyAmbient, groundAmbient, rimColor, fogColor;
uniform float fogStart, fogEnd, fogMax;

out vec4 paint;
#if TEXTURED
out vec3 glow;
out vec2 texturePoint;
#endif

mat3x4 Joint(float joint) {
  int row = 3 * int(joint);
  return mat3x4(jointRows[row], jointRows[row + 1], jointRows[row + 2]);
}

void main() {
#if SKINNED
  mat3x4 rows = Joint(joints.x) * weights.x + Joint(joints.y) * weights.y +
                Joint(joints.z) * weights.z + Joint(joints.w) * weights.w;
  mat4x3 toWorld = transpose(rows) / dot(weights, vec4(1));
#else
  mat4x3 toWorld = mat4x3(transform);
#endif
  vec3 world = toWorld * vec4(position, 1);
  gl_Position = worldToClip * vec4(world, 1);

  paint = color * vertexColor;
  vec3 added = vec3(0);
#if LIT
  vec3 facing = normalize(toWorld * vec4(normal + vec3(0, 1e-6, 0), 0));
  float sun = max(dot(facing, sunDirection), 0.0);
  float up = 0.5 + 0.5 * facing.y;
  paint.rgb *= mix(groundAmbient.rgb, skyAmbient.rgb, up) + sunColor.rgb * sun;
  float edge = 1.0 - abs(dot(facing, normalize(eye - world)));
  added = rimColor.rgb * (edge * edge * edge * up);
#endif

  float depth = clamp((distance(eye, world) - fogStart) / (fogEnd - fogStart), 0.0, 1.0);
  float fog = fogMax * depth * (2.0 - depth);
  paint.rgb *= 1.0 - fog;
  added = mix(added, fogColor.rgb, fog);
#if TEXTURED
  glow = added;
  texturePoint = uv;
#else
  paint.rgb += added;
#endif
}
)";

// `glow` carries fog and rim light past the texture, which would otherwise tint them. Its alpha is
// 0, so it leaves opacity alone. Without a texture, the vertex stage has already added it to
// `paint`. A masked pixel with alpha 0.49 is dropped, and one with 0.5 is kept.
constexpr const char* kFragmentShader = R"(
in vec4 paint;
#if TEXTURED
in vec3 glow;
in vec2 texturePoint;
uniform sampler2D picture;
#endif
out vec4 pixel;

void main() {
#if TEXTURED
  pixel = paint * texture(picture, texturePoint) + vec4(glow, 0);
#else
  pixel = paint;
#endif
#if MASKED
  if (pixel.a < 0.5) discard;
#endif
}
)";

Program Build(const ShaderFeatures& features) {
  // The `:d` format writes a bool as 0 or 1, which `#if` can test. The defines go ahead of both
  // sources, since MAX_JOINTS sizes the array of joint rows, three to a joint.
  const std::string switches = fmt::format(
      "#define LIT {:d}\n#define SKINNED {:d}\n#define TEXTURED {:d}\n#define MASKED {:d}\n"
      "#define MAX_JOINTS {}\n",
      features.lit, features.skinned, features.textured, features.masked, Model::kMaxJoints);
  return {switches + kVertexShader, switches + kFragmentShader};
}

}  // namespace

Program& SurfaceShader(const ShaderFeatures& features) {
  // A std::map does not move its entries when it grows, so a returned reference stays good as more
  // variants are added.
  static std::map<ShaderFeatures, Program> variants;
  // The check comes first because the arguments of emplace are evaluated even when the key exists,
  // which would build the program again.
  if (!variants.contains(features)) variants.emplace(features, Build(features));
  return variants.at(features);
}

}  // namespace render
