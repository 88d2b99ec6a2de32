#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace ZeltDev::UIUtilities::CanvasSafeArea {

/// Stretches rectangles of its canvas over the screen's safe area, above the banner if there is
/// one. The oldest living helper watches the screen for all.
class SafeAreaCanvasHelper final : public Component {
 public:
  static inline Event<> OnResolutionOrOrientationChanged;

  void Describe(Fields& field) override;

  void ApplySafeArea();
  void SetBannerState(bool bannerState);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

  /// A fraction of the screen's height.
  float BannerReserve() const;
  /// In canvas units.
  float StatusBarHeight() const;

  Ref<ui::Canvas> canvas;
  std::vector<Ref<ui::Rect>> safeAreaTransform;
  bool checkOrientationChange = false;
  bool statusBarInEditor = false;
  bool hasStatusBarInEditor = false;
  bool defaultBannerState = false;
  bool hasBottomBanner = false;
};

/// Stretches its own rectangle over the safe area, once.
class SafeArea final : public Component {
 public:
  void Describe(Fields& field) override;

 private:
  void OnCreate() override;

  /// In pixels.
  Area safeArea;
};

}  // namespace ZeltDev::UIUtilities::CanvasSafeArea
