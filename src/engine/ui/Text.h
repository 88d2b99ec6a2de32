#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Typesetter.h"

namespace render {
class Texture;
}

namespace ui {

/// One of the system's typefaces. Characters that it lacks come from others.
class Font final : public DataAsset {
 public:
  void Describe(Fields& field) override;

  /// A family with an optional weight and slant.
  std::string face = kDefaultFace;

 private:
  void OnLoad() override;
};

/// Shows a text in its rectangle. It is set again only when it or its look has changed.
class Text final : public Graphic {
 public:
  Text() { hitTest = false; }

  void Describe(Fields& field) override;
  void Fit(Rect& rect, Vec2 parentSize) override;

  const std::string& GetText() const { return text; }
  void SetText(std::string value) { text = std::move(value); }
  const Asset<Font>& GetFont() const { return font; }
  void SetFont(Asset<Font> value) { font = std::move(value); }
  FontStyle Style() const { return style; }
  void SetStyle(FontStyle value) { style = value; }
  float Size() const { return size; }
  void SetSize(float value) { size = value; }

  /// The text as it is read, without its markup.
  std::string ShownText() const;

  /// Whether it does not fit its rectangle even when shrunk, or lacks a glyph.
  bool Overflows() const;

  Alignment alignment = Alignment::MiddleCenter;
  bool wrap = true;
  bool markup = true;
  /// Whether the rectangle takes the text's size.
  bool fitWidth = false;
  bool fitHeight = false;

 private:
  struct Measured {
    Passage passage;
    Vec2 size{0};
  };

  struct Painted {
    Passage passage;
    float detail = 0;
    /// In canvas units.
    Area area;
    std::shared_ptr<render::Texture> texture;
  };

  void Paint(Painter& painter, const Placement& placement) override;
  Passage PassageIn(Vec2 box) const;

  std::string text;
  Asset<Font> font;
  FontStyle style = FontStyle::Normal;
  /// Lengths are in canvas units.
  float size = 28;
  /// How far it may shrink to fit; 0 for a share of `size`.
  float minSize = 0;
  float outline = 0;
  Color outlineColor{0.078f, 0.129f, 0.239f};
  Vec2 shadow{0};
  Color shadowColor{0, 0, 0, 0.5f};

  std::optional<Measured> measured;
  std::optional<Painted> painted;
};

}  // namespace ui
