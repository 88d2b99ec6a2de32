/*
 * Reads, writes and alters pictures held as tightly packed RGBA bytes. Load, LoadSvg and Decode
 * differ only in how they get an SDL surface; FromSurface then checks it, converts it and copies
 * it out, or throws with the file's name. SvgSize reads the size from the XML and draws the
 * picture only if that yields no usable size.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/platform/Xml.h"

namespace render {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Takes over `loaded`, which is null when loading failed.
Picture FromSurface(SDL_Surface* loaded, const std::string& name) {
  const Surface source(loaded, SDL_FreeSurface);
  // RGBA32 means the bytes r, g, b, a in memory on either endianness, which is the layout of
  // Pixel. The conversion is skipped for a null surface, so SDL_GetError still tells why loading
  // failed.
  const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                     SDL_FreeSurface);
  if (!rgba) throw std::runtime_error(fmt::format("{}: {}", name, SDL_GetError()));
  if (rgba->w <= 0 || rgba->h <= 0) throw std::runtime_error(name + ": the picture is empty");

  Picture picture(rgba->w, rgba->h);
  // One copy is enough because rows of four-byte pixels have no padding between them.
  std::memcpy(picture.pixels.data(), rgba->pixels, picture.pixels.size() * sizeof(Pixel));
  return picture;
}

/// The library draws whatever part of an SVG file is there, and reports nothing. Answers the text.
std::string RequireWholeSvg(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  if (!Contains(text.view(), "</svg>")) {
    throw std::runtime_error(file.string() + ": the picture is cut short");
  }
  return std::move(text).str();
}

/// A length in pixels that the element gives, or 0.
int PixelLength(const XmlElement& element, const std::string& name) {
  const auto found = element.attributes.find(name);
  if (found == element.attributes.end()) return 0;
  std::string_view text = Trim(found->second);
  // "24.7px" loses its suffix, parses as 24.7 and is cut to 24. Text that gives no number becomes
  // 0, which SvgSize treats as not given.
  if (text.ends_with("px")) text.remove_suffix(2);
  return static_cast<int>(ParseNumber<float>(text).value_or(0));
}

}  // namespace

// The cast comes before the multiplication, so the product is not worked out in int.
Picture::Picture(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Picture Picture::Load(const std::filesystem::path& file) {
  if (file.extension() == ".svg") RequireWholeSvg(file);
  return FromSurface(IMG_Load(file.c_str()), file);
}

glm::ivec2 Picture::SvgSize(const std::filesystem::path& file) {
  const std::string text = RequireWholeSvg(file);
  glm::ivec2 size(0);
  try {
    const XmlElement document = XmlElement::Parse(text);
    if (const XmlElement* svg = document.LastChild("svg")) {
      size = {PixelLength(*svg, "width"), PixelLength(*svg, "height")};
    }
  } catch (const std::exception&) {
    // The library reads more than well-formed XML; it is asked below.
  }
  // One side alone is not enough: with a width but no height, the picture is drawn to learn both.
  if (size.x > 0 && size.y > 0) return size;
  // In other units, from the view box alone, or not XML: the library decides.
  const Picture drawn = Load(file);
  return {drawn.width, drawn.height};
}

Picture Picture::LoadSvg(const std::filesystem::path& file, int width, int height) {
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  SDL_Surface* surface = stream ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr;
  // The sized SVG loader leaves the stream open, so it is closed here whether or not loading
  // worked.
  if (stream) SDL_RWclose(stream);
  return FromSurface(surface, file);
}

Picture Picture::Decode(std::span<const unsigned char> bytes, const std::filesystem::path& file) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // SDL_TRUE hands the stream to the loader, which closes it. The stream reads `bytes` in place,
  // so they must last until this returns.
  return FromSurface(IMG_Load_RW(stream, SDL_TRUE), file);
}

void Picture::SavePng(const std::filesystem::path& file) const {
  // The surface borrows the pixels without copying them, and freeing it leaves them alone. The
  // cast only suits SDL's signature, as saving just reads.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                         width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
  }
}

void Picture::FlipRows() {
  const auto row = [this](int y) { return pixels.begin() + std::ptrdiff_t{y} * width; };
  // Swaps from the outside in. Of 5 rows, 0 trades with 4 and 1 with 3, while row 2 stays.
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
}

void Picture::PremultiplyAlpha() {
  for (Pixel& pixel : pixels) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
  }
}

}  // namespace render
