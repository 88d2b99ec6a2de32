// Components that only hold settings for a desktop window; nothing acts on them.

#include "engine/platform/Settings.h"
#include "engine/ui/Canvas.h"

namespace ZeltDev::UIUtilities {

// These three components just describe their fields and keep defaults. The quoted names are
// separate from the members, so renaming a member leaves the name it is described under as it was.
class DesktopScalerHelper final : public Component {
 public:
  void Describe(Fields& field) override {
    field("canvasScaler", canvasScaler);
    field("scaleFactor", scaleFactor);
    field("defaultScaleFactor", defaultScaleFactor);
    field("scaleScreenOnLowResolution", scaleScreenOnLowResolution);
    field("referenceResolution", referenceResolution);
  }

 private:
  Ref<ui::CanvasScaler> canvasScaler;
  float scaleFactor = 2;
  float defaultScaleFactor = 0;
  bool scaleScreenOnLowResolution = true;
  // 1440 by 900 is a ratio of 1.6, the same size as the default resolution of WindowSetMinSize.
  Vec2 referenceResolution{1440, 900};
};

class FullscreenFixResolution final : public Component {
 public:
  void Describe(Fields& field) override {
    field("fullScreenState", fullScreenState);
    field("ScreenResolution", ScreenResolution);
    field("DefaultScreenResolution", DefaultScreenResolution);
  }

 private:
  bool fullScreenState = false;
  Vec2 ScreenResolution{0};
  Vec2 DefaultScreenResolution{1920, 1080};
};

class WindowSetMinSize final : public Component {
 public:
  static constexpr float HEIGHT_DELTA = 100;
  // The reader and the writer below share this key. Changing its text would leave a flag stored
  // under the old key unread.
  static constexpr const char* EXPAND_PREFS_KEY = "DidExpandToFull";

  void Describe(Fields& field) override {
    field("minSize", minSize);
    field("defaultResolution", defaultResolution);
    field("minDpi", minDpi);
    field("disableTitleBar", disableTitleBar);
    field("maximizeWindowSize", maximizeWindowSize);
    // There is no member behind this state: it is read from Settings whenever the component is
    // described.
    field.State("DidExpandToFull", DidExpandToFull());
  }

 private:
  // Only a stored 1 counts as expanded; any other number reads as false.
  static bool DidExpandToFull() { return Settings::GetInt(EXPAND_PREFS_KEY) == 1; }

  static void SetDidExpandToFull(bool value) {
    Settings::SetInt(EXPAND_PREFS_KEY, value ? 1 : 0);
    Settings::Save();
  }

  // Two thirds of the default resolution on both sides (960 / 1440 and 600 / 900), so both have
  // the ratio 1.6.
  Vec2 minSize{960, 600};
  Vec2 defaultResolution{1440, 900};
  float minDpi = 160;
  bool disableTitleBar = false;
  bool maximizeWindowSize = false;
};

REGISTER_TYPE(DesktopScalerHelper);
REGISTER_TYPE(FullscreenFixResolution);
REGISTER_TYPE(WindowSetMinSize);

}  // namespace ZeltDev::UIUtilities
