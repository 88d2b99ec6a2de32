#include "engine/ui/Typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <set>

#include "engine/ui/Markup.h"

namespace ui {
namespace {

/// Arabic is named because the font that would be chosen for it is a bookish one.
constexpr std::string_view kFallbackFamilies = ",Noto Sans,Noto Sans Arabic";
/// In font sizes, whatever the script: some fonts ask for nearly twice as much.
constexpr float kLineHeight = 1.2f;
/// All text is laid out at this size and then scaled, because each further size would take
/// milliseconds to look up its fonts.
constexpr float kLayoutSize = 64;
constexpr float kFitTolerance = 1;
constexpr float kLargestPicture = 4096;
constexpr float kLargestFont = 1024;

template <auto Free>
struct Freeing {
  void operator()(auto* resource) const { Free(resource); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

std::string language = "en";
std::set<std::string> facesInUse{kDefaultFace};

/// Unhinted widths make a text take the same share of its box at every screen size.
PangoContext* MakeContext() {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
      cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options.get());
  pango_context_set_round_glyph_positions(context, FALSE);
  return context;
}

PangoContext* Context() {
  static PangoContext* const context = MakeContext();
  return context;
}

PangoAttribute* AttributeOf(const MarkedText::Span& span) {
  using Kind = MarkedText::Span::Kind;
  if (span.kind == Kind::Bold) return pango_attr_weight_new(PANGO_WEIGHT_BOLD);
  if (span.kind == Kind::Italic) return pango_attr_style_new(PANGO_STYLE_ITALIC);
  const auto channel = [](float value) { return static_cast<guint16>(value * G_MAXUINT16); };
  return pango_attr_foreground_new(channel(span.color.r), channel(span.color.g),
                                   channel(span.color.b));
}

bool IsRightToLeft(PangoLayout* layout) {
  return pango_layout_get_direction(layout, 0) == PANGO_DIRECTION_RTL;
}

/// A passage broken into lines, at the largest size that fits.
class Setting {
 public:
  Setting(const Passage& passage, float pixelsPerUnit)
      : passage(passage),
        pixelsPerUnit(pixelsPerUnit),
        layout(pango_layout_new(Context())),
        font(pango_font_description_from_string(passage.face.c_str())) {
    pango_context_set_language(Context(), pango_language_from_string(passage.language.c_str()));
    ChooseFont();
    SetText(ReadText(passage.text, passage.markup));
    Shrink();
    if (passage.wrap && passage.alignment.x == 0.5f && Fits()) EvenOutLines();
  }

  PassageMetrics Metrics() const {
    return {Size(), fontSize, Fits(), pango_layout_get_unknown_glyphs_count(layout.get()) > 0};
  }

  /// Calls `visit` with each line and the start of its baseline, from the box's top left corner
  /// with y down. Baselines lie on whole pixels.
  template <class Visit>
  void ForEachLine(Visit visit) const {
    // Capitals look centred in a line when its baseline lies this far down.
    constexpr float kBaseline = 0.955f;
    float y = (passage.box.y - Size().y) * (1 - passage.alignment.y) + fontSize * kBaseline;
    for (GSList* node = pango_layout_get_lines_readonly(layout.get()); node; node = node->next) {
      auto* line = static_cast<PangoLayoutLine*>(node->data);
      PangoRectangle extent;
      pango_layout_line_get_extents(line, nullptr, &extent);
      const Vec2 start((passage.box.x - Units(extent.width)) * Alignment(), y);
      visit(line, glm::round(start * pixelsPerUnit) / pixelsPerUnit);
      y += fontSize * kLineHeight;
    }
  }

  /// Hands each line to one of Pango's drawing functions, moved by `offset` with y up.
  void Trace(cairo_t* cairo, Vec2 offset, void (*draw)(cairo_t*, PangoLayoutLine*)) const {
    ForEachLine([&](PangoLayoutLine* line, Vec2 start) {
      cairo_save(cairo);
      cairo_move_to(cairo, start.x + offset.x, start.y - offset.y);
      cairo_scale(cairo, Scale(), Scale());
      draw(cairo, line);
      cairo_restore(cairo);
    });
  }

  /// One of Pango's lengths in canvas units.
  float Units(int length) const { return static_cast<float>(length) / PANGO_SCALE * Scale(); }

 private:
  float Scale() const { return fontSize / kLayoutSize; }

  void ChooseFont() {
    const char* family = pango_font_description_get_family(font.get());
    const std::string families = (family ? family : "") + std::string(kFallbackFamilies);
    pango_font_description_set_family(font.get(), families.c_str());
    const bool both = passage.style == FontStyle::BoldAndItalic;
    if (both || passage.style == FontStyle::Bold) {
      const PangoWeight own = pango_font_description_get_weight(font.get());
      pango_font_description_set_weight(font.get(), std::max(own, PANGO_WEIGHT_BOLD));
    }
    if (both || passage.style == FontStyle::Italic) {
      pango_font_description_set_style(font.get(), PANGO_STYLE_ITALIC);
    }
    // Arabic has no italics, and a made-up slant would lean against the way it is read.
    if (passage.language == "ar") pango_font_description_set_style(font.get(), PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(font.get(), kLayoutSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
  }

  void SetText(const MarkedText& marked) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    for (const MarkedText::Span& span : marked.spans) {
      PangoAttribute* attribute = AttributeOf(span);
      attribute->start_index = static_cast<guint>(span.begin);
      attribute->end_index = static_cast<guint>(span.end);
      pango_attr_list_insert(attributes.get(), attribute);
    }
    pango_layout_set_text(layout.get(), marked.text.c_str(), -1);
    pango_layout_set_attributes(layout.get(), attributes.get());
  }

  void SetSize(float size) {
    fontSize = std::clamp(size, 1.f, kLargestFont);
    if (!passage.wrap) return;
    const float width = std::clamp(passage.box.x + kFitTolerance / 2, 1.f, kLargestPicture);
    pango_layout_set_width(layout.get(), pango_units_from_double(width / Scale()));
  }

  /// Words are broken only when no size has room for them.
  void Shrink() {
    constexpr float kStep = 0.95f;
    SetSize(passage.size);
    while (fontSize > std::max(passage.minSize, 1.f) && !Fits()) {
      SetSize(std::max(passage.minSize, fontSize * kStep));
    }
    if (Size().x > passage.box.x + kFitTolerance) {
      pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
  }

  /// Wraps at the least width that takes no further line, so that no last word stands alone.
  void EvenOutLines() {
    constexpr int kHalvings = 6;
    const int lines = LineCount();
    if (lines == 1) return;
    int enough = pango_layout_get_width(layout.get());
    int tooNarrow = 0;
    for (int halving = 0; halving < kHalvings; ++halving) {
      const int width = std::midpoint(tooNarrow, enough);
      pango_layout_set_width(layout.get(), width);
      (LineCount() > lines ? tooNarrow : enough) = width;
    }
    pango_layout_set_width(layout.get(), enough);
  }

  int LineCount() const { return pango_layout_get_line_count(layout.get()); }

  Vec2 Size() const {
    PangoRectangle extent;
    pango_layout_get_extents(layout.get(), nullptr, &extent);
    return {Units(extent.width), static_cast<float>(LineCount()) * fontSize * kLineHeight};
  }

  bool Fits() const {
    const Vec2 excess = Size() - passage.box;
    const float leading = fontSize * (kLineHeight - 1);
    return excess.x <= kFitTolerance && excess.y <= kFitTolerance + leading;
  }

  /// A right-to-left paragraph of several lines starts at the right.
  float Alignment() const {
    const bool mirrored =
        LineCount() > 1 && passage.alignment.x == 0 && IsRightToLeft(layout.get());
    return mirrored ? 1 : passage.alignment.x;
  }

  const Passage& passage;
  float pixelsPerUnit;
  Owned<PangoLayout, g_object_unref> layout;
  Owned<PangoFontDescription, pango_font_description_free> font;
  float fontSize = 0;
};

/// The whole pixels that get paint, from the box's top left corner with y down.
Area InkOf(const Setting& setting, const Passage& passage, float pixelsPerUnit) {
  Vec2 low(INFINITY);
  Vec2 high(-INFINITY);
  setting.ForEachLine([&](PangoLayoutLine* line, Vec2 start) {
    PangoRectangle ink;
    pango_layout_line_get_extents(line, &ink, nullptr);
    if (ink.width == 0) return;
    const Vec2 corner = start + Vec2(setting.Units(ink.x), setting.Units(ink.y));
    low = glm::min(low, corner);
    high = glm::max(high, corner + Vec2(setting.Units(ink.width), setting.Units(ink.height)));
  });
  if (low.x > high.x) return {};
  const Vec2 shadow = passage.shadow * Vec2(1, -1);
  const float margin = passage.outline + 1;
  low = glm::floor((glm::min(low, low + shadow) - margin) * pixelsPerUnit);
  const Vec2 size = glm::ceil((glm::max(high, high + shadow) + margin) * pixelsPerUnit) - low;
  return {low.x, low.y, std::min(size.x, kLargestPicture), std::min(size.y, kLargestPicture)};
}

void SetSource(cairo_t* cairo, const Color& color) {
  cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

/// The letters in one colour, grown by `outline` on every side.
void PaintSilhouette(cairo_t* cairo, const Setting& setting, Vec2 offset, float outline,
                     const Color& color) {
  if (color.a == 0) return;
  cairo_push_group_with_content(cairo, CAIRO_CONTENT_ALPHA);
  setting.Trace(cairo, offset, pango_cairo_layout_line_path);
  SetSource(cairo, kWhite);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cairo, 2 * outline);
  cairo_stroke_preserve(cairo);
  cairo_fill(cairo);
  const Owned<cairo_pattern_t, cairo_pattern_destroy> shape(cairo_pop_group(cairo));
  SetSource(cairo, color);
  cairo_mask(cairo, shape.get());
}

void PaintLetters(cairo_t* cairo, const Setting& setting, const Passage& passage) {
  if (passage.shadow != Vec2(0)) {
    PaintSilhouette(cairo, setting, passage.shadow, passage.outline, passage.shadowColor);
  }
  if (passage.outline > 0) {
    PaintSilhouette(cairo, setting, {0, 0}, passage.outline, passage.outlineColor);
  }
  SetSource(cairo, passage.color);
  setting.Trace(cairo, {0, 0}, pango_cairo_show_layout_line);
}

}  // namespace

PassageMetrics Measure(const Passage& passage) {
  return Setting(passage, 1).Metrics();
}

PassagePicture Rasterize(const Passage& passage, float pixelsPerUnit) {
  const Setting setting(passage, pixelsPerUnit);
  const Area ink = InkOf(setting, passage, pixelsPerUnit);
  render::Picture picture(static_cast<int>(ink.width), static_cast<int>(ink.height));
  if (picture.pixels.empty()) return {};

  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      &picture.pixels[0].r, CAIRO_FORMAT_ARGB32, picture.width, picture.height, 4 * picture.width));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  cairo_translate(cairo.get(), -ink.x, -ink.y);
  cairo_scale(cairo.get(), pixelsPerUnit, pixelsPerUnit);
  PaintLetters(cairo.get(), setting, passage);
  cairo_surface_flush(surface.get());
  // Cairo's bytes are blue first.
  for (render::Pixel& pixel : picture.pixels) std::swap(pixel.r, pixel.b);

  const Vec2 corner = Vec2(ink.x, -ink.Max().y) / pixelsPerUnit + Vec2(0, passage.box.y);
  const Vec2 size = ink.Size() / pixelsPerUnit;
  return {{corner.x, corner.y, size.x, size.y}, std::move(picture)};
}

void WarmUp(const std::string& face) {
  facesInUse.insert(face);
  const char* sample =
      pango_language_get_sample_string(pango_language_from_string(language.c_str()));
  for (const FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
    Measure({.text = sample, .language = language, .face = face, .style = style, .wrap = false});
  }
}

const std::string& TextLanguage() {
  return language;
}

void SetTextLanguage(const std::string& newLanguage) {
  language = newLanguage;
  for (const std::string& face : facesInUse) WarmUp(face);
}

}  // namespace ui
