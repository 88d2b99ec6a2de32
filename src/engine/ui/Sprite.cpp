#include "engine/ui/Sprite.h"

#include <algorithm>
#include <future>

#include "engine/render/Texture.h"
#include "engine/scene/AssetFiles.h"
#include "engine/scene/Node.h"

namespace ui {
namespace {

constexpr float kLongestSide = 2048;

/// How much smaller or larger than needed a texture may be. This also keeps their number small.
constexpr float kLeastDetail = 0.95f;
constexpr float kMostDetail = 1.25f;

std::unique_ptr<render::Texture> MakeTexture(render::Picture picture) {
  picture.PremultiplyAlpha();
  return std::make_unique<render::Texture>(std::move(picture), render::Sampling{.mipmaps = true});
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::string& name) {
  for (const char* extension : {".svg", ".png"}) {
    const auto file = AssetFiles::Find("sprites/" + name + extension);
    if (file) return std::make_shared<Sprite>(*file);
  }
  throw DataError("there is no sprites/" + name + ".svg or .png");
}

Sprite::Sprite(std::string path) : file(std::move(path)) {
  // An SVG is drawn only at the sizes at which it is shown: at its own, a large one can take a
  // good part of the launch.
  if (IsVector()) {
    size = render::Picture::SvgSize(file);
    return;
  }
  textures.push_back(MakeTexture(render::Picture::Load(file)));
  size = {textures[0]->Width(), textures[0]->Height()};
}

Sprite::~Sprite() = default;

render::Texture& Sprite::TextureAt(float scale) {
  if (!IsVector()) return *textures[0];
  const float longest = std::max(size.x, size.y);
  const float needed = std::clamp(longest * scale, std::min(longest, 16.f), kLongestSide);
  for (const auto& texture : textures) {
    const float detail = static_cast<float>(std::max(texture->Width(), texture->Height())) / needed;
    if (detail >= kLeastDetail && detail <= kMostDetail) return *texture;
  }
  // The picture keeps its shape and is rounded up, so the slack leaves it at a whole size.
  const glm::ivec2 pixels(glm::ceil(size * (std::round(needed) / longest) - 0.01f));
  // Drawn on a thread of its own, and waited for when the texture is first bound: so the pictures
  // of a screen are drawn side by side, and those of the first screen while the window opens.
  std::shared_future<render::Picture> drawing =
      std::async(std::launch::async, [file = file, pixels] {
        render::Picture picture = render::Picture::LoadSvg(file, pixels.x, pixels.y);
        picture.PremultiplyAlpha();
        return picture;
      });
  textures.push_back(
      std::make_unique<render::Texture>(std::move(drawing), pixels, render::Sampling{}));
  return *textures.back();
}

}  // namespace ui
