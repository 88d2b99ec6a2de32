// The views that put a configuration value into the text or graphic of their object.

#include <fmt/core.h>

#include "config/localization/Localizator.h"
#include "config/texts/IngoingText.h"
#include "config/views/ListView.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"

namespace ZeltDev::ConfigsAdapter::Views {

/// A view that does nothing on an object without a text.
template <class T>
class TextWidgetView : public BaseCheckViewConfig<T> {
 protected:
  virtual void Apply(ui::Text& text) = 0;

 private:
  void SetView() final {
    if (auto* text = this->template FindComponent<ui::Text>()) Apply(*text);
  }
};

class ConfigTextView final : public TextWidgetView<AdapterConfigString> {
  void Apply(ui::Text& text) override { text.SetText(config->ValueConfig()); }
};
REGISTER_TYPE(ConfigTextView);

/// Shows a text in the current language; the localizer supplies it when the configuration cannot.
class ConfigLocalizeView : public TextWidgetView<AbstractConfigLocalize> {
 public:
  void Describe(Fields& field) override {
    TextWidgetView::Describe(field);
    field("isUpper", isUpper);
    field("isNonBreakingSpace", isNonBreakingSpace);
  }

 protected:
  void Apply(ui::Text& text) override {
    const std::string& value = config->ValueConfig();
    text.SetText(FormatText(config->ParsingFailure() ? ::Localizator::GetString(value) : value));
  }

 private:
  static constexpr const char* NON_BREAKING_SPACE = "\u00A0";

  std::string FormatText(std::string shown) const {
    if (isNonBreakingSpace) shown = ReplaceAll(shown, " ", NON_BREAKING_SPACE);
    return isUpper ? Culture::ToUpper(shown) : shown;
  }

  bool isUpper = false;
  bool isNonBreakingSpace = false;
};
REGISTER_TYPE(ConfigLocalizeView);

/// Puts the text sources, in order, in place of each "@" of the localized text.
class ConfigLocalizeWithFormatView : public ConfigLocalizeView {
 public:
  void Describe(Fields& field) override {
    ConfigLocalizeView::Describe(field);
    field("inputTexts", inputTexts);
  }

 protected:
  /// Lets a subclass change the shown text before its markers are filled.
  virtual void ExtraFormat() {}

 private:
  static constexpr char REPLACE = '@';

  void Apply(ui::Text& text) override {
    std::string before = text.GetText();
    ConfigLocalizeView::Apply(text);
    ExtraFormat();
    if (!config->IsInited()) return;
    const bool isFormatted = Log::Guard([&] {
      text.SetText(
          ZeltDev::Extensions::IngoingText::FormatWith(AsFormat(text.GetText()), inputTexts));
    });
    if (!isFormatted) text.SetText(std::move(before));
  }

  static std::string AsFormat(const std::string& marked) {
    const std::vector<std::string> pieces = Split(marked, REPLACE);
    std::string format = pieces.front();
    for (size_t i = 1; i < pieces.size(); ++i) format += fmt::format("{{{}}}{}", i - 1, pieces[i]);
    return format;
  }

  std::vector<Asset<AbstractIngoingText>> inputTexts;
};
REGISTER_TYPE(ConfigLocalizeWithFormatView);

class ConfigFontView final : public TextWidgetView<AdapterConfigString> {
 public:
  struct FontClass {
    void Describe(Fields& field) {
      field("font", font);
      field("id", id);
    }
    Asset<ui::Font> font;
    std::string id;
  };

  void Describe(Fields& field) override {
    TextWidgetView::Describe(field);
    field("fontClasses", fontClasses);
  }

 private:
  void OnCreate() override { RemoveIfEmpty(*this, fontClasses); }

  void Apply(ui::Text& text) override {
    const FontClass* found = FindByKey(fontClasses, &FontClass::id, config->ValueConfig());
    text.SetFont(found ? found->font : FallBackToFirst(fontClasses, config->ValueConfig()).font);
  }

  std::vector<FontClass> fontClasses;
};
REGISTER_TYPE(ConfigFontView);

class ConfigFontStyleView final : public TextWidgetView<AdapterConfigBool> {
 public:
  void Describe(Fields& field) override {
    TextWidgetView::Describe(field);
    field("trueStyle", trueStyle);
    field("falseStyle", falseStyle);
  }

 private:
  void Apply(ui::Text& text) override {
    text.SetStyle(config->ValueConfig() ? trueStyle : falseStyle);
  }

  ui::FontStyle trueStyle = ui::FontStyle::Normal;
  ui::FontStyle falseStyle = ui::FontStyle::Normal;
};
REGISTER_TYPE(ConfigFontStyleView);

/// Picks a font style by its name.
class ConfigTemplatesFontStyle final : public TextWidgetView<AdapterConfigString> {
 public:
  struct FontStyleClass {
    void Describe(Fields& field) {
      field("styleName", styleName);
      field("fontStyle", fontStyle);
    }
    std::string styleName;
    ui::FontStyle fontStyle = ui::FontStyle::Normal;
  };

  void Describe(Fields& field) override {
    TextWidgetView::Describe(field);
    field("fontStyleClasses", fontStyleClasses);
  }

 private:
  void Apply(ui::Text& text) override {
    const std::string& name = config->ValueConfig();
    if (const auto* found = FindByKey(fontStyleClasses, &FontStyleClass::styleName, name)) {
      text.SetStyle(found->fontStyle);
    } else {
      Log::Error("Проблема парсинга, элемент " + name + " не найден в листе доступных стилей");
    }
  }

  std::vector<FontStyleClass> fontStyleClasses = {{"normal", ui::FontStyle::Normal},
                                                  {"bold", ui::FontStyle::Bold}};
};
REGISTER_TYPE(ConfigTemplatesFontStyle);

/// Colours the graphic of its object by an HTML colour code.
class ConfigColorView final : public BaseCheckViewConfig<AdapterConfigString> {
  void SetView() override {
    auto* colorToChange = FindComponent<ui::Graphic>();
    const std::optional<Color> color = Color::FromHtml(config->ValueConfig());
    if (colorToChange && color) colorToChange->SetColor(*color);
  }
};
REGISTER_TYPE(ConfigColorView);

}  // namespace ZeltDev::ConfigsAdapter::Views
