#pragma once

#include "engine/ui/Element.h"

namespace ui {

/// A value on its way to another. It is worked out when read, so it costs nothing meanwhile.
class Fade {
 public:
  explicit Fade(Color value) : from(value), to(value) {}

  Color Value() const;
  Color Target() const { return to; }
  void Start(Color target, float seconds, bool ignoreTimeScale);

 private:
  double Now() const;

  Color from;
  Color to;
  double startTime = 0;
  float duration = 0;
  bool realTime = false;
};

/// Something that is drawn in its object's rectangle.
class Graphic : public Element {
 public:
  void Describe(Fields& field) override;
  void Draw(Painter& painter, const Placement& placement) final;

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// Cross-fades change a second colour, white at first, by which the graphic's own is multiplied.
  Color FadeColor() const { return fade.Value(); }
  virtual void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale);
  virtual void CrossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha,
                              bool useRgb);
  void CrossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha) {
    CrossFadeColor(target, seconds, ignoreTimeScale, useAlpha, true);
  }

  /// Whether anything of it can be seen there.
  bool ShowsAt(const Placement& placement) const;

  /// Whether it stops pointers, also while it is transparent.
  bool hitTest = true;

 protected:
  virtual void Paint(Painter& /*painter*/, const Placement& /*placement*/) {}

 private:
  Color color = kWhite;
  Fade fade{kWhite};
};

}  // namespace ui
