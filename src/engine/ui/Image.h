#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace ui {

/// Shows a sprite, or its plain colour when it has none.
class Image : public Graphic {
 public:
  /// How a part of it is shown: from the left, or clockwise from the top.
  enum class Fill { None, Horizontal, Radial };

  void Describe(Fields& field) override;

  const Asset<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(Asset<Sprite> value) { sprite = std::move(value); }

  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

 private:
  void Paint(Painter& painter, const Placement& placement) override;
  void PaintSliced(Painter& painter, const Placement& placement, const Area& shown) const;
  Area FrameIn(Vec2 size) const;

  Asset<Sprite> sprite;
  /// In the sprite's own units: the edges that keep their thickness when the image is stretched.
  Insets border;
  /// Canvas units per unit of the border.
  float borderScale = 1;
  bool keepAspect = false;
  Fill fill = Fill::None;
  float fillAmount = 1;
};

/// Shows a texture that code supplies.
class RawImage final : public Graphic {
 public:
  std::shared_ptr<render::Texture> texture;

 private:
  void Paint(Painter& painter, const Placement& placement) override;
};

}  // namespace ui
