/*
 * Copies the "theme" member of a JSON configuration item into a shared asset that holds the
 * current theme id. The copy must be made before the theme switchers are enabled, since they read
 * the id at that moment.
 */
#include "config/themes/Theme.h"

#include "config/views/BaseCheckViewConfig.h"

namespace ZeltDev::ConfigsAdapterExtenxions::ThemeCustomization {

REGISTER_TYPE(ThemeScriptableObject);

/// Copies the theme's id from the configuration.
class SetTheme final : public BaseCheckViewConfig<ConfigsAdapter::AdapterConfigJson> {
 public:
  void Describe(Fields& field) override {
    BaseCheckViewConfig::Describe(field);
    field("theme", theme);
    field("setThemeOnConfigsInit", setThemeOnConfigsInit);
    field.Operation("SetThemeKey", [this] { SetThemeKey(); });
  }

  void SetThemeKey() {
    // Cleared first, so that a failure below leaves an empty id instead of the previous theme.
    theme->ThemeID.clear();
    if (!config->IsInited()) {
      Log::Error("Обращение до инита конфигов, выставляем пустую строку");
      return;
    }
    try {
      const Json member = config->ValueConfig()[THEME_KEY];
      if (member.GetKind() == Json::Kind::None) {
        // Ends in the catch below, where it is logged like a failed read.
        throw std::runtime_error("The value of " + config->Name() + " is no JSON object");
      }
      theme->ThemeID = member.Value();
    } catch (const std::exception& error) {
      Log::Error(error.what());
      ParsingFailure();
    }
  }

 private:
  static constexpr const char* THEME_KEY = "theme";

  void SetView() override {
    // Without the flag, the copy waits for the SetThemeKey operation.
    if (setThemeOnConfigsInit) SetThemeKey();
  }

  Asset<ThemeScriptableObject> theme;
  bool setThemeOnConfigsInit = false;
};
REGISTER_TYPE(SetTheme);

}  // namespace ZeltDev::ConfigsAdapterExtenxions::ThemeCustomization
