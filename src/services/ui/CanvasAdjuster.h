#pragma once

#include "engine/ui/Canvas.h"

namespace ZeltDev::UIUtilities {

/// Sets up its object's CanvasScaler for the class of the screen, once.
class CanvasAdjuster final : public Component {
 public:
  enum class CanvasType { Ipad, IphoneX, Other, None };

  static bool IsIpad();
  static bool IsIphoneX();
  static bool IsOther() { return !IsIpad() && !IsIphoneX(); }

  void Describe(Fields& field) override;

  CanvasType GetCanvasType() const { return canvasType; }
  void SetCanvas();

  Event<CanvasType> OnAspectChange;

 private:
  void OnCreate() override;
  void Use(CanvasType type, Vec2 referenceResolution, float match);

  /// A resolution of zero stands for the scaler's own.
  Vec2 referenceResolutionIphone{0};
  float matchWOHIphone = 0.5f;
  Vec2 referenceResolutionIpad{0};
  float matchWOHIpad = 1;
  Vec2 referenceResolutionIphoneX{0};
  float matchWOHIphoneX = 0;

  CanvasType canvasType = CanvasType::None;
  Ref<ui::CanvasScaler> scaler;
};

}  // namespace ZeltDev::UIUtilities
