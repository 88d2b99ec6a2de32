#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace ui {

/// A text with its tags taken out, and the stretches that they enclosed.
struct MarkedText {
  struct Span {
    enum class Kind { Bold, Italic, Colored };

    Kind kind = Kind::Bold;
    Color color;
    /// Byte offsets into `text`.
    std::size_t begin = 0;
    std::size_t end = 0;
  };

  std::string text;
  /// Outer spans come before those inside them.
  std::vector<Span> spans;
};

/// Reads <b>, <i> and <color=CODE> with their closing tags; all else, and any tag without a
/// partner, stays in the text.
MarkedText ParseMarkup(std::string_view source);

/// Any bytes as valid UTF-8 of a bearable length, with or without reading their markup.
MarkedText ReadText(std::string_view bytes, bool markup);

}  // namespace ui
