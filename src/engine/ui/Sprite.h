#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace render {
class Texture;
}

namespace ui {

/// A picture from the folder "sprites". An SVG is drawn anew for each size at which it is needed.
class Sprite {
 public:
  static std::shared_ptr<Sprite> Load(const std::string& name);

  explicit Sprite(std::string file);
  ~Sprite();

  /// The size that the file gives.
  Vec2 Size() const { return size; }

  /// A premultiplied texture that is sharp at `scale` times that size. It lasts as long as this.
  render::Texture& TextureAt(float scale);

 private:
  bool IsVector() const { return file.ends_with(".svg"); }

  std::string file;
  Vec2 size{0};
  std::vector<std::unique_ptr<render::Texture>> textures;
};

}  // namespace ui
