#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Gpu.h"
#include "engine/render/Picture.h"

namespace render {

struct Sampling {
  bool mipmaps = false;
  bool repeat = false;
};

/// A picture for shaders to sample, with its top row at v = 0. The pixels wait in main memory until
/// the texture is bound.
class Texture {
 public:
  explicit Texture(Picture picture, Sampling sampling = {});

  /// Asks for its picture only when it is first bound, so that one which is never seen takes no
  /// memory. A failure is logged and leaves it white.
  Texture(std::function<Picture()> source, Sampling sampling);

  /// For a picture of that size that another thread is drawing; it is waited for when the texture
  /// is first bound.
  Texture(std::shared_future<Picture> drawing, glm::ivec2 size, Sampling sampling);

  /// For Asset<Texture>: the PNG or SVG of that name under `sprites/`, fit for use on a mesh.
  static std::shared_ptr<Texture> Load(const std::string& name);

  int Width() const { return width; }
  int Height() const { return height; }

  void SetPicture(Picture picture);

  /// Binds it to texture unit 0.
  void Bind();

 private:
  void Upload(const Picture& picture) const;

  Sampling sampling;
  int width = 0;
  int height = 0;
  std::function<Picture()> source;
  std::optional<Picture> pending;
  GpuObject texture{GpuObject::Kind::Texture};
};

}  // namespace render
