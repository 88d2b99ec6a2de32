// Graphics that draw nothing themselves and stand for others in cross-fades.

#include <vector>

#include "engine/ui/Graphic.h"

namespace ZeltDev::UIUtilities::UIComponents::CustomToggle {

/// Passes every cross-fade on to all its graphics.
class GraphicGroup final : public ui::Graphic {
 public:
  void Describe(Fields& field) override {
    Graphic::Describe(field);
    field("graphics", graphics);
  }

  void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) override {
    for (const auto& graphic : graphics) graphic->CrossFadeAlpha(alpha, seconds, ignoreTimeScale);
  }

  void CrossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha,
                      bool useRgb) override {
    for (const auto& graphic : graphics) {
      graphic->CrossFadeColor(target, seconds, ignoreTimeScale, useAlpha, useRgb);
    }
  }

 private:
  std::vector<Ref<ui::Graphic>> graphics;
};

/// Fades one graphic in as it fades another out.
class GraphicGroupsAlphaSwitcher final : public ui::Graphic {
 public:
  void Describe(Fields& field) override {
    Graphic::Describe(field);
    field("graphicShow", graphicShow);
    field("graphicHide", graphicHide);
  }

  void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) override {
    graphicShow->CrossFadeAlpha(alpha, seconds, ignoreTimeScale);
    graphicHide->CrossFadeAlpha(1 - alpha, seconds, ignoreTimeScale);
  }

 private:
  Ref<ui::Graphic> graphicShow;
  Ref<ui::Graphic> graphicHide;
};

REGISTER_TYPE(GraphicGroup);
REGISTER_TYPE(GraphicGroupsAlphaSwitcher);

}  // namespace ZeltDev::UIUtilities::UIComponents::CustomToggle
