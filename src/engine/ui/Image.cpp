/*
 * Paints a sprite, a plain colour or a supplied texture into an object's rectangle. A sprite with
 * a border is cut into nine cells, a partial radial fill into triangles, and the rest is one quad.
 * A horizontal fill narrows the area shown, and the matching part of the texture is worked out
 * from that.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Painter.h"

namespace ui {

REGISTER_TYPE(Image);
REGISTER_TYPE(RawImage);

namespace {

/// Paints as much of a quad as lies within `shown`.
void PaintCropped(Painter& painter, const Placement& placement, const Painter::Brush& brush,
                  const Area& local, const Area& source, const Area& shown) {
  // With `local` 100 wide and `shown` 40, a whole texture is kept from 0 to 0.4, so the picture is
  // cut and not squeezed.
  const Area kept = Intersection(local, shown);
  if (kept.width <= 0 || kept.height <= 0) return;
  const auto toSource = [&](Vec2 point) {
    return source.Min() + (point - local.Min()) / local.Size() * source.Size();
  };
  painter.Quad(placement, brush, kept, AreaBetween(toSource(kept.Min()), toSource(kept.Max())));
}

/// Where a clock's hand meets the edge of the unit square.
Vec2 EdgePoint(float turns) {
  const float angle = glm::radians(360 * turns);
  const Vec2 hand(std::sin(angle), std::cos(angle));
  // Dividing by the longer component carries the hand to the edge: 0.125 turns points to (0.71,
  // 0.71) and lands on the corner (1, 1).
  return 0.5f + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

void PaintSector(Painter& painter, const Placement& placement, const Painter::Brush& brush,
                 const Area& frame, float turns) {
  // The square's corners fall on multiples of an eighth, so no triangle cuts one off. 0.3 turns
  // takes two full triangles and one from 0.25 to 0.3.
  for (int eighth = 0; eighth < 8; ++eighth) {
    const float from = static_cast<float>(eighth) / 8;
    if (from >= turns) return;
    const float to = std::min(from + 1.f / 8, turns);
    painter.Triangle(placement, brush, frame, {Vec2(0.5f), EdgePoint(from), EdgePoint(to)});
  }
}

/// One of the nine areas between four ascending points.
Area Cell(const std::array<Vec2, 4>& cuts, int index) {
  const int column = index % 3;
  const int row = index / 3;
  return AreaBetween({cuts.at(column).x, cuts.at(row).y},
                     {cuts.at(column + 1).x, cuts.at(row + 1).y});
}

/// Stretching would smear the border's last texels far into the middle cells.
Area WithoutBleed(const Area& source, int cell, const render::Texture& texture) {
  const Vec2 isMiddle(cell % 3 == 1 && source.width < 1, cell / 3 == 1 && source.height < 1);
  // Half a texel comes off each side, but only in a direction where the cell lies in the middle.
  const Vec2 inset = isMiddle * 0.5f / Vec2(texture.Width(), texture.Height());
  return AreaBetween(source.Min() + inset, source.Max() - inset);
}

}  // namespace

void Image::Describe(Fields& field) {
  Graphic::Describe(field);
  field("sprite", sprite);
  field("border", border);
  field("borderScale", borderScale);
  field("keepAspect", keepAspect);
  field("fill", fill);
  field("fillAmount", fillAmount);
}

Area Image::FrameIn(Vec2 size) const {
  if (!sprite || !keepAspect) return AreaBetween({0, 0}, size);
  const Vec2 ratio = size / sprite->Size();
  // A sprite of 200 by 100 in 300 by 300 has ratios 1.5 and 3, so it becomes 300 by 150, centred
  // from y 75 to 225.
  const Vec2 fitted = sprite->Size() * std::min(ratio.x, ratio.y);
  return AreaBetween((size - fitted) / 2.f, (size + fitted) / 2.f);
}

void Image::Paint(Painter& painter, const Placement& placement) {
  const Area frame = FrameIn(placement.size);
  Area shown = frame;
  if (fill == Fill::Horizontal) shown.width *= fillAmount;
  if (sprite && border.Total() != Vec2(0)) return PaintSliced(painter, placement, shown);

  Painter::Brush brush{.color = GetColor()};
  if (sprite) {
    const Vec2 scale = frame.Size() / sprite->Size() * placement.Detail();
    // The direction that is enlarged more picks the texture.
    brush.texture = &sprite->TextureAt(std::max(scale.x, scale.y));
  }
  if (fill == Fill::Radial && fillAmount < 1) {
    return PaintSector(painter, placement, brush, frame, fillAmount);
  }
  PaintCropped(painter, placement, brush, frame, Painter::kWholeTexture, shown);
}

void Image::PaintSliced(Painter& painter, const Placement& placement, const Area& shown) const {
  // Where there is no room for the corners they shrink, and stay round.
  const Vec2 room = placement.size / glm::max(border.Total(), 0.001f);
  // A border of 40 in all across a width of 30 gives 0.75, at which the two corners just meet.
  const float scale = std::min({borderScale, room.x, room.y});
  const Painter::Brush brush{&sprite->TextureAt(scale * placement.Detail()), GetColor()};
  const std::array local{Vec2(0), border.bottomLeft * scale,
                         placement.size - border.topRight * scale, placement.size};
  const std::array source{Vec2(0), border.bottomLeft / sprite->Size(),
                          1.f - border.topRight / sprite->Size(), Vec2(1)};
  // Cells go from the bottom left, row by row. A side with no border yields empty cells, which
  // PaintCropped drops.
  for (int cell = 0; cell < 9; ++cell) {
    const Area texels = WithoutBleed(Cell(source, cell), cell, *brush.texture);
    PaintCropped(painter, placement, brush, Cell(local, cell), texels, shown);
  }
}

void RawImage::Paint(Painter& painter, const Placement& placement) {
  painter.Quad(placement, {texture.get(), GetColor()}, AreaBetween({0, 0}, placement.size));
}

}  // namespace ui
