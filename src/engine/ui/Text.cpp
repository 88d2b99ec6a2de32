/*
 * Turns a text and its look into a Passage, which is what gets measured and rasterized. Fit and
 * Paint each keep their last result with the passage that gave it and compare whole passages, so a
 * setter just changes its field and marks nothing as stale. The colour goes in opaque and the
 * alpha is applied to the finished quad, so a fade reuses the texture.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/Markup.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Rect.h"

namespace ui {

REGISTER_TYPE(Font);
REGISTER_TYPE(Text);

namespace {

// With size 28 and minSize 0, a text may shrink to 28 * 0.6 = 16.8.
constexpr float kUsualShrinkage = 0.6f;
constexpr float kUnbounded = 1e6f;

}  // namespace

void Font::Describe(Fields& field) {
  field("face", face);
}

void Font::OnLoad() {
  WarmUp(face);
}

void Text::Describe(Fields& field) {
  Graphic::Describe(field);
  field("text", text);
  field("font", font);
  field("style", style);
  field("size", size);
  field("minSize", minSize);
  field("alignment", alignment);
  field("wrap", wrap);
  field("markup", markup);
  field("outline", outline);
  field("outlineColor", outlineColor);
  field("shadow", shadow);
  field("shadowColor", shadowColor);
  field("fitWidth", fitWidth);
  field("fitHeight", fitHeight);
  field.Operation<std::string>("SetText", [this](std::string value) { SetText(std::move(value)); });
}

Passage Text::PassageIn(Vec2 box) const {
  return {.text = text,
          .markup = markup,
          .language = TextLanguage(),
          .face = font ? font->face : kDefaultFace,
          .style = style,
          .size = size,
          .minSize = minSize > 0 ? minSize : size * kUsualShrinkage,
          .box = box,
          .wrap = wrap && !fitWidth,
          .alignment = PointOf(alignment),
          .color = GetColor().WithAlpha(1),
          .outline = outline,
          .outlineColor = outlineColor,
          .shadow = shadow,
          .shadowColor = shadowColor};
}

void Text::Fit(Rect& rect, Vec2 parentSize) {
  if (!fitWidth && !fitHeight) return;
  const Vec2 box = rect.SizeIn(parentSize);
  // A fitted side is measured as unbounded, or its old length would shrink the text that is to set
  // the new one. A side that is not fitted still bounds the text.
  const Passage passage =
      PassageIn({fitWidth ? kUnbounded : box.x, fitHeight ? kUnbounded : box.y});
  if (!measured || measured->passage != passage) measured = {passage, Measure(passage).size};
  if (fitWidth) rect.ImposeLength(0, std::ceil(measured->size.x));
  if (fitHeight) rect.ImposeLength(1, std::ceil(measured->size.y));
}

std::string Text::ShownText() const {
  return ReadText(text, markup).text;
}

bool Text::Overflows() const {
  const PassageMetrics metrics = Measure(PassageIn(PlacementOf(Object()).size));
  return !metrics.fits || metrics.lacksGlyphs;
}

void Text::Paint(Painter& painter, const Placement& placement) {
  if (text.empty()) return;
  const Passage passage = PassageIn(placement.size);
  const float detail = placement.Detail();
  // Detail counts too: the picture is drawn for one number of pixels per unit, so a change of
  // scale needs a new one.
  if (!painted || painted->passage != passage || painted->detail != detail) {
    PassagePicture result = Rasterize(passage, detail);
    painted = {passage, detail, result.area,
               std::make_shared<render::Texture>(std::move(result.picture))};
  }
  painter.Quad(placement, {painted->texture.get(), kWhite.WithAlpha(Alpha())}, painted->area);
}

}  // namespace ui
