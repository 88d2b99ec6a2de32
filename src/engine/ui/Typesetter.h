#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace ui {

inline constexpr const char* kDefaultFace = "Roboto Medium";

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// A text and all that decides how it is set. Lengths are in canvas units.
struct Passage {
  /// Any bytes: what is not UTF-8 shows as a replacement mark.
  std::string text;
  /// Whether <b>, <i> and <color=...> are obeyed. Tags without a partner show as they are.
  bool markup = true;
  /// Chooses the letter forms where scripts share characters.
  std::string language = "en";
  /// A family with an optional weight and slant, such as "Roboto Heavy Italic".
  std::string face = kDefaultFace;
  FontStyle style = FontStyle::Normal;
  float size = 24;
  /// When smaller than `size`, the text shrinks as far as this to fit the box.
  float minSize = 24;
  Vec2 box{0};
  bool wrap = true;
  /// Where the text lies in the box: (0, 0) is bottom left, (1, 1) top right.
  Vec2 alignment{0.5f};

  Color color = kWhite;
  float outline = 0;
  Color outlineColor = kTransparent;
  Vec2 shadow{0};
  Color shadowColor = kTransparent;

  bool operator==(const Passage&) const = default;
};

struct PassageMetrics {
  Vec2 size{0};
  /// The font size after shrinking.
  float fontSize = 0;
  bool fits = true;
  bool lacksGlyphs = false;
};

struct PassagePicture {
  /// From the box's bottom left corner. Empty when there is nothing to see.
  Area area;
  /// Premultiplied.
  render::Picture picture;
};

PassageMetrics Measure(const Passage& passage);
PassagePicture Rasterize(const Passage& passage, float pixelsPerUnit);

/// Loads what a face needs for the present language, so that its first text stalls no frame.
void WarmUp(const std::string& face);

/// The language ("ja", "zh", ...) in which all Text components are set.
const std::string& TextLanguage();
void SetTextLanguage(const std::string& language);

}  // namespace ui
