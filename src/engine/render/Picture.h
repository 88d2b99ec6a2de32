#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace render {

struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// Pixels in main memory, row by row from the top. Failures name the file.
struct Picture {
  Picture() = default;
  Picture(int width, int height, Pixel fill = {});

  /// A PNG, or an SVG at its own size. Alpha is not premultiplied.
  static Picture Load(const std::filesystem::path& file);
  /// The size in pixels that an SVG file gives, found without drawing it where it can be.
  static glm::ivec2 SvgSize(const std::filesystem::path& file);
  /// An SVG at the largest size within `width` by `height` that keeps its shape.
  static Picture LoadSvg(const std::filesystem::path& file, int width, int height);
  /// The bytes of a PNG that is embedded in `file`.
  static Picture Decode(std::span<const unsigned char> bytes, const std::filesystem::path& file);

  void SavePng(const std::filesystem::path& file) const;

  /// `y` counts from the top.
  Pixel At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }

  void FlipRows();
  void PremultiplyAlpha();

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace render
