/*
 * Fits rectangles to the part of the screen that is free of cutouts, by setting their anchors as
 * fractions of the screen. Helpers register themselves in a shared list when created and leave it
 * when destroyed. Each frame the first in the list compares the screen with the last state seen,
 * has all helpers fit their rectangles again when the safe area differs, and raises an event for a
 * new orientation or resolution. SafeArea works alone and takes no part in this.
 */
#include "services/ui/SafeArea.h"

#include <optional>

#include "engine/platform/Device.h"
#include "kit/ads/Manager.h"

namespace ZeltDev::UIUtilities::CanvasSafeArea {

REGISTER_TYPE(SafeAreaCanvasHelper);
REGISTER_TYPE(SafeArea);

namespace {

constexpr float kEditorBannerHeight = 100;
constexpr float kEditorStatusBarHeight = 40;
constexpr Vec2 kScreenWithStatusBar{750, 1334};

struct ScreenState {
  Device::Orientation orientation = Device::ScreenOrientation();
  Vec2 resolution = Device::ScreenSize();
  Area safeArea = Device::SafeArea();
};

/// In the order of their creation.
std::vector<SafeAreaCanvasHelper*> helpers;
// Filled by the first helper to be created and shared by all later ones; WatchScreen needs it to
// be set.
std::optional<ScreenState> lastSeen;

void WatchScreen(ScreenState& last) {
  const ScreenState now;
  if (Device::Current().isMobile && now.orientation != last.orientation) {
    last.orientation = now.orientation;
    // Storing the resolution here too keeps the check at the end from raising the event a second
    // time for the same turn. Listeners called here run before the rectangles are fitted.
    last.resolution = now.resolution;
    SafeAreaCanvasHelper::OnResolutionOrOrientationChanged.Raise();
  }
  // The exchange stores the new value and gives back the old one for the comparison, so a change
  // is acted on once.
  if (std::exchange(last.safeArea, now.safeArea) != now.safeArea) {
    for (SafeAreaCanvasHelper* helper : helpers) helper->ApplySafeArea();
  }
  if (std::exchange(last.resolution, now.resolution) != now.resolution) {
    SafeAreaCanvasHelper::OnResolutionOrOrientationChanged.Raise();
  }
}

}  // namespace

void SafeAreaCanvasHelper::Describe(Fields& field) {
  field("safeAreaTransform", safeAreaTransform);
  field("checkOrientationChange", checkOrientationChange);
  field("statusBarInEditor", statusBarInEditor);
  field("hasStatusBarInEditor", hasStatusBarInEditor);
  field("defaultBannerState", defaultBannerState);
  field.State("hasBottomBanner", hasBottomBanner);
  field.Operation("ApplySafeArea", [this] { ApplySafeArea(); });
  field.Operation<bool>("SetBannerState", [this](bool state) { SetBannerState(state); });
}

void SafeAreaCanvasHelper::OnCreate() {
  helpers.push_back(this);
  canvas = Object().FindInParents<ui::Canvas>();
  hasBottomBanner = defaultBannerState;
  if (!lastSeen) lastSeen = ScreenState();
  ApplySafeArea();
}

void SafeAreaCanvasHelper::OnFrame() {
  // Just one helper may watch, or each change would be announced several times. It is the oldest
  // helper's own checkOrientationChange that counts.
  if (checkOrientationChange && helpers.front() == this) WatchScreen(*lastSeen);
}

void SafeAreaCanvasHelper::OnDestroy() {
  // If this was the oldest, the next in the list takes over the watch.
  std::erase(helpers, this);
}

void SafeAreaCanvasHelper::ApplySafeArea() {
  if (!canvas) return;
  // Pixels divided by the canvas's pixels give anchors from 0 to 1. A safe area that begins 100
  // pixels up on a canvas 2000 pixels high gives 0.05, and the banner's share is added to that.
  const Vec2 min = Device::SafeArea().Min() / canvas->PixelSize() + Vec2(0, BannerReserve());
  const Vec2 max = Device::SafeArea().Max() / canvas->PixelSize();
  for (const Ref<ui::Rect>& rect : safeAreaTransform) {
    rect->SetAnchors(min, max);
    // The negative offset lowers the top edge by the height of the status bar.
    rect->SetTopRightOffset({0, -StatusBarHeight()});
  }
}

void SafeAreaCanvasHelper::SetBannerState(bool bannerState) {
  hasBottomBanner = bannerState;
  if (Device::Current().isEditor) defaultBannerState = bannerState;
  ApplySafeArea();
}

float SafeAreaCanvasHelper::BannerReserve() const {
  if (!hasBottomBanner) return 0;
  const float height =
      Device::Current().isEditor ? kEditorBannerHeight : WibManager::Manager::GetBannerHeight();
  // In the editor, a banner of 100 on a screen 1334 high takes about 0.075.
  return height / Device::ScreenSize().y;
}

float SafeAreaCanvasHelper::StatusBarHeight() const {
  const bool simulated = Device::Current().isEditor && hasStatusBarInEditor;
  // The size must match exactly; on any other screen, and outside the editor, the height is 0.
  return simulated && Device::ScreenSize() == kScreenWithStatusBar ? kEditorStatusBarHeight : 0;
}

void SafeArea::Describe(Fields& field) {
  field.State("safeArea", safeArea);
}

void SafeArea::OnCreate() {
  safeArea = Device::SafeArea();
  // The anchors are not updated later, so this suits a screen that keeps its shape.
  GetComponent<ui::Rect>().SetAnchors(safeArea.Min() / Device::ScreenSize(),
                                      safeArea.Max() / Device::ScreenSize());
}

}  // namespace ZeltDev::UIUtilities::CanvasSafeArea
