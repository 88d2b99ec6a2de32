/*
 * Puts off the costly work of a texture until it is first bound. Bind runs the source, if there is
 * one, to get a picture, uploads whatever picture is pending and then drops it from main memory.
 * SetPicture only stores a picture, so of several set between two binds just the last is uploaded.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/scene/AssetFiles.h"

namespace render {

Texture::Texture(Picture picture, Sampling sampling) : sampling(sampling) {
  SetPicture(std::move(picture));
}

Texture::Texture(std::function<Picture()> pictureSource, Sampling sampling)
    : Texture(Picture(1, 1, {255, 255, 255, 255}), sampling) {
  source = std::move(pictureSource);
}

Texture::Texture(std::shared_future<Picture> drawing, glm::ivec2 size, Sampling sampling)
    : Texture([drawing = std::move(drawing)] { return drawing.get(); }, sampling) {
  width = size.x;
  height = size.y;
}

std::shared_ptr<Texture> Texture::Load(const std::string& name) {
  const std::optional<std::string> svg = AssetFiles::Find("sprites/" + name + ".svg");
  // An SVG wins over a PNG of the same name, which is required only when there is no SVG.
  const std::string file = svg ? *svg : AssetFiles::Require("sprites/" + name + ".png");
  return std::make_shared<Texture>([file] { return Picture::Load(file); },
                                   Sampling{.mipmaps = true});
}

void Texture::SetPicture(Picture picture) {
  width = picture.width;
  height = picture.height;
  pending = std::move(picture);
}

void Texture::Bind() {
  // The source is taken out before it is called, so it runs once even if it throws.
  if (source) Log::Guard([this] { SetPicture(std::exchange(source, nullptr)()); });
  glBindTexture(GL_TEXTURE_2D, texture.Id());
  if (pending) Upload(*pending);
  pending.reset();
}

void Texture::Upload(const Picture& picture) const {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, picture.pixels.data());
  if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // GL's default filter expects mipmaps, and without them the texture would be incomplete, so this
  // is set either way.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace render
