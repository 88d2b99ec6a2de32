/*
 * Multiplies a graphic's inherited tint by a fade that is computed from the clock, and leaves out
 * what is too faint or wholly outside the clip.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Clock.h"

namespace ui {

double Fade::Now() const {
  return realTime ? Clock::RealTime() : Clock::GameTime();
}

Color Fade::Value() const {
  const auto elapsed = static_cast<float>(Now() - startTime);
  // A duration of 0 ends here at once, before the division.
  return elapsed >= duration ? to : Lerp(from, to, elapsed / duration);
}

void Fade::Start(Color target, float seconds, bool ignoreTimeScale) {
  // Read before the fields change, so that a new fade goes on from the colour now showing.
  // `realTime` must likewise be set before Now() picks its clock.
  from = Value();
  to = target;
  duration = seconds;
  realTime = ignoreTimeScale;
  startTime = Now();
}

void Graphic::Describe(Fields& field) {
  field("color", color);
  field("hitTest", hitTest);
  field.State("fadeColor", FadeColor());
}

void Graphic::Draw(Painter& painter, const Placement& placement) {
  if (!ShowsAt(placement)) return;
  Placement faded = placement;
  faded.tint = placement.tint * FadeColor();
  Paint(painter, faded);
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
  Graphic::CrossFadeColor(kWhite.WithAlpha(alpha), seconds, ignoreTimeScale, true, false);
}

void Graphic::CrossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha,
                             bool useRgb) {
  const Color kept = fade.Target();
  // Channels left out head for the old fade's target, not its present value, so an alpha fade does
  // not strand a colour fade halfway.
  fade.Start((useRgb ? target : kept).WithAlpha((useAlpha ? target : kept).a), seconds,
             ignoreTimeScale);
}

bool Graphic::ShowsAt(const Placement& placement) const {
  constexpr float kFaintest = 1.f / 255;
  if (color.a * FadeColor().a * placement.tint.a < kFaintest) return false;
  const Area bounds = placement.Bounds();
  return glm::all(glm::lessThan(bounds.Min(), placement.clip.Max())) &&
         glm::all(glm::greaterThan(bounds.Max(), placement.clip.Min()));
}

}  // namespace ui
