/*
 * Checks how the interface adapts to the screen: its shape, safe area, pixel density and width.
 * Each test sets the simulated screen or device, loads a scene and compares the resulting layout
 * with worked numbers. Where components read the screen as they start, the screen has to be set
 * before the scene is loaded; other tests change it afterwards to see the change picked up.
 */
#include "engine/platform/Device.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "services/ui/AdvancedFixUIElement.h"
#include "services/ui/SafeArea.h"
#include "services/ui/UIScaleController.h"
#include "support/WidgetTest.h"

namespace ZeltDev::UIUtilities {
namespace {

using CanvasSafeArea::SafeAreaCanvasHelper;
using ScreenFitTest = WidgetTest;

TEST_F(ScreenFitTest, ScreensAreClassedByTheirShape) {
  using enum DeviceType::Device;
  // Mostly the short side over the long side decides: 1536/2048 is 0.75 and 655/1000 is 0.655,
  // both Ipad, while 1080/1920 is 0.5625, Iphone. Orientation matters for 1080 by 2160, which is
  // Iphone upright but Other on its side.
  const std::tuple<int, int, DeviceType::Device> cases[] = {
      {1536, 2048, Ipad},    {2048, 1536, Ipad},   {655, 1000, Ipad},   {1080, 1920, Iphone},
      {1920, 1080, Iphone},  {1080, 2160, Iphone}, {2160, 1080, Other}, {1125, 2436, IphoneX},
      {2436, 1125, IphoneX}, {1000, 1000, Other}};
  for (const auto& [width, height, device] : cases) {
    ResizeScreen(width, height);
    EXPECT_EQ(DeviceType::GetDeviceType(), device) << width << "x" << height;
  }
}

TEST_F(ScreenFitTest, CanvasAndElementTakeTheValuesOfTheScreensClass) {
  const std::string scene = R"(
- name: Canvas
  components:
    Canvas:
    CanvasScaler: {referenceResolution: [1000, 500]}
    CanvasAdjuster: {referenceResolutionIpad: [800, 600]}
    Rect:
    AdvancedFixUIElement:
      baseAnchoredPosition: [10, 20]
      baseSizeDelta: [100, 50]
      iPad: {_additivePosition: [5, -5], _additiveSize: [20, 0], _newScale: [1.5, 1.5]}
      iPhoneX: {_additivePosition: [40, 0]}
)";
  // The first row adds the iPad values to the base: 10+5 and 20-5 give position 15, 15, and 100+20
  // gives width 120. In the second, iPhoneX sets only a position, so 10+40 gives 50 while size and
  // scale stay. The square screen has no class of its own and keeps the base, with match 0.5.
  const struct {
    glm::ivec2 screen;
    Vec3 resolutionAndMatch;
    Vec4 positionAndSize;
    float scale;
  } cases[] = {{{2048, 1536}, {800, 600, 1}, {15, 15, 120, 50}, 1.5f},
               {{2436, 1125}, {1000, 500, 0}, {50, 20, 100, 50}, 1},
               {{1000, 1000}, {1000, 500, 0.5f}, {10, 20, 100, 50}, 1}};
  for (const auto& each : cases) {
    ResizeScreen(each.screen.x, each.screen.y);
    LoadScene(scene);
    const auto& scaler = Get<ui::CanvasScaler>("Canvas");
    const auto& rect = Get<ui::Rect>("Canvas");
    EXPECT_EQ(Vec3(scaler.referenceResolution, scaler.match), each.resolutionAndMatch);
    EXPECT_EQ(Vec4(rect.Position(), rect.SizeDelta()), each.positionAndSize);
    EXPECT_EQ(rect.GetTransform().LocalScale().x, each.scale);
  }
}

TEST_F(ScreenFitTest, TheOldestHelperWatchesTheSafeAreaForAll) {
  ResizeScreen(1024, 2048);
  Device::Current().safeArea = {0, 64, 1024, 1920};
  // Blind comes first and does not ask for orientation checks; Safe does, but is younger.
  LoadWidgets(R"(
- {name: Blind, components: {SafeAreaCanvasHelper: }}
- {name: Once, components: {Rect: , SafeArea: }}
- name: Safe
  components:
    Rect: {size: [-30, -30]}
    SafeAreaCanvasHelper: {safeAreaTransform: [.], checkOrientationChange: true, defaultBannerState: true}
)");
  int changes = 0;
  const Subscription counting =
      SafeAreaCanvasHelper::OnResolutionOrOrientationChanged.Subscribe([&] { ++changes; });
  EXPECT_EQ(AreaOf("//Once"), (Area{0, 64, 1024, 1920}));
  // The size of -30 moves the left and bottom edges in by 15: x is 0+15, y is 64+15, and 1024 by
  // 1920 shrinks to 1009 by 1905.
  EXPECT_EQ(AreaOf("//Safe"), (Area{15, 79, 1009, 1905}));

  Device::Current().isMobile = Device::Current().isEditor = true;
  Device::Current().safeArea = {64, 0, 1920, 1024};
  ResizeScreen(2048, 1024);
  RunFrames();
  EXPECT_EQ(changes, 0);
  // While Blind lives, it is the watcher and the turned screen goes unnoticed. With it gone, Safe
  // takes over and announces the change once, not once a frame.
  ObjectAt("//Blind").Destroy();
  RunFrames(3);
  EXPECT_EQ(changes, 1);
  // The safe area now starts at y 0, so 115 is the 15 of the margin and 100 for the banner.
  // Switching the banner off leaves 15.
  EXPECT_EQ(AreaOf("//Safe"), (Area{79, 115, 1905, 909}));
  Get<SafeAreaCanvasHelper>("//Safe").SetBannerState(false);
  EXPECT_EQ(AreaOf("//Safe").y, 15);
}

TEST_F(ScreenFitTest, AnyConditionThatIsSwitchedOnSetsTheScaleFlag) {
  LoadScene(R"(
- name: Scale
  components:
    UIScaleController:
      uIScaledConditions:
        - HighDPICondition: {DPIDefault: 1}
        - HighDPICondition: {DPICheck: true}
        - HighResolutionCondition: {resolutionCheck: true}
    DesktopScalerHelper: {scaleFactor: 3}
    FullscreenFixResolution: {fullScreenState: true}
    WindowSetMinSize: {minDpi: 100}
)");
  RunFrames();
  // The scene with the controller is left here, yet the flag must go on following the device.
  LoadScene("[]", "Next");
  // 161 dpi sets the flag and 160 does not, so that limit is exclusive. At 96 dpi the width of
  // 2560 does it alone. The condition with only DPIDefault never counts, or the second case would
  // be true.
  const std::tuple<float, int, bool> cases[] = {
      {161, 1920, true}, {160, 1920, false}, {96, 2560, true}};
  for (const auto& [dpi, width, isScale] : cases) {
    Device::Current().dpi = dpi;
    Device::Current().displayWidth = width;
    RunFrames();
    EXPECT_EQ(UIScaleController::IsScale(), isScale) << dpi << " dpi, " << width << " wide";
  }
}

TEST_F(ScreenFitTest, TheClipForTheScreenPlaysInAnImageOfItsShape) {
  // 400 by 300 has the ratio 0.75, an Ipad shape, so the iPad clip is chosen.
  ResizeScreen(400, 300);
  LoadWidgets(R"(
- name: Video
  components:
    Rect:
    RawImage:
    AspectFitter: {aspectRatio: 7}
    VideoPlayer:
    SelectVideoByDevice: {iPadVideoClip: test_card, aspectRatioFitter: ., videoRawImage: .}
)");
  RunFrames(2);
  const render::Texture& texture = *Get<ui::RawImage>("//Video").texture;
  const Area area = AreaOf("//Video");
  // The factor 1.f prevents an integer division. The scene's ratio of 7 must have been replaced by
  // the clip's.
  EXPECT_FLOAT_EQ(area.width / area.height, 1.f * texture.Width() / texture.Height());
  // A pixel that changes when the object is hidden shows that the clip is really drawn, not just
  // loaded.
  const render::Picture playing = Shot();
  ObjectAt("//Video").SetActive(false);
  EXPECT_NE(playing.At(200, 120), Shot().At(200, 120));
}

}  // namespace
}  // namespace ZeltDev::UIUtilities
