#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/logger/WibLoggerConsole.h"

namespace WibLogging {

/// The hidden button whose sixth tap toggles the log console.
class ButtonLogger final : public Component {
 public:
  static constexpr int COUNT_TAPS_TO_UNLOCK = 5;

  void Describe(Fields& field) override {
    field("enableImage", enableImage);
    field.State("currentCountTaps", currentCountTaps);
  }

 private:
  void OnCreate() override {
    Listen(GetComponent<ui::Button>().onClick, [this] { OnButtonClick(); });
    auto* image = FindComponent<ui::Image>();
    if (image && !enableImage) image->SetColor(kTransparent);
  }

  void OnEnable() override { currentCountTaps = 0; }

  void OnButtonClick() {
    if (++currentCountTaps <= COUNT_TAPS_TO_UNLOCK) return;
    currentCountTaps = 0;
    WibLoggerConsole::wibLoggerEnable = true;
  }

  bool enableImage = false;
  int currentCountTaps = 0;
};

REGISTER_TYPE(ButtonLogger);

}  // namespace WibLogging
