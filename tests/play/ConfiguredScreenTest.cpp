// What the configuration service answers, as a screen shows it over whole launches.

#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "support/GameProcess.h"
#include "support/LoopbackServer.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

// The defaults of color and factor differ from every value the server sends, so #808080 or 7 on
// the screen proves that the default was used.
constexpr const char* kItems = R"(
title: {AdapterConfigLocalize: {idConfig: title}}
color: {AdapterConfigString: {idConfig: color, defautValue: "#808080"}}
look: {AdapterConfigJson: {idConfig: look}}
factor: {AdapterConfigFloat: {idConfig: tuning/factor, defautValue: 7}}
theme: {ThemeScriptableObject: })";

// A reference such as offer/title names an item of data/offer.yaml, while Regional is a group read
// from the resources folder. SetTheme carries the theme from offer/look into offer/theme, the same
// object that the menu's switcher watches.
constexpr const char* kBootScene = R"(
- {name: MavoResourcesManager, template: MavoResourcesManager}
- name: Configuration
  components:
    ConfigDataContainer:
      configGroups:
        - BaseGroupConfig: {configs: [offer/title, offer/color, offer/look, offer/factor]}
        - ConditionResourcesGroupConfig:
            path: Regional
            configConditions:
              - AdapterConfigTargetingCondition:
                  regionModules:
                    - {regionModule: {MacRegionModule: }}
                    - {regionModule: {WindowsRegionModule: }}
                    - {regionModule: {EditorRegionModule: }}
                    - {regionModule: {AndroidRegionModule: }}
    SetTheme: {config: offer/look, theme: offer/theme, setThemeOnConfigsInit: true})";

// Day and Night take turns: the theme "night" puts Night in the place of Day, so exactly one of
// the two words is among the texts. Title shows two items at once, its text and its colour.
constexpr const char* kMenu = R"(
- name: Canvas
  components:
    Canvas:
    ThemeGameObjectSwitcher:
      theme: offer/theme
      goToChanges: [{defGO: Day, objectToChanges: [{id: night, object: Night}]}]
  children:
    - name: Title
      components: {Text: , ConfigLocalizeView: {config: offer/title}, ConfigColorView: {config: offer/color}}
    - {name: Price, components: {Text: , ConfigTextView: {config: Regional/price}}}
    - {name: Day, components: {Text: {text: day}}}
    - {name: Night, components: {Text: {text: night}}})";

// The title is keyed by language, but the price mixes countries and languages: US can match en_US
// by country, and EN serves as a fallback. There is no price for China, which forces the default
// there.
constexpr const char* kSpringOffer = R"({
    "title": {"EN": "Spring", "DE": "Lenz", "ZH": "春", "default": "Season"}, "color": "#00ff00",
    "look": {"theme": "day"}, "tuning": {"factor": 1.5},
    "price": {"US": "3 USD", "DE": "2 EUR", "EN": "4 GBP", "default": "5 coins"}})";

// One data folder serves all launches of a test, so a later launch finds what an earlier one
// stored. The assets are private to the test and point the game at the loopback server.
class ConfiguredScreen : public testing::Test {
 protected:
  ConfiguredScreen() {
    // The shipped files have to be linked first, because the writes below replace some of them and
    // app_config.json is read back and changed.
    assets.LinkShippedAssets();
    assets.Write("data/offer.yaml", kItems);
    assets.Write("resources/Regional.yaml", "price: {AdapterConfigString: {idConfig: price}}");
    assets.Write("scenes/SceneCustomCode.yaml", kBootScene);
    assets.Write("scenes/Loading.yaml", "[{template: services/loader}]");
    assets.Write("scenes/Menu.yaml", kMenu);
    json appConfig = json::parse(assets.Read("streaming/app_config.json"));
    appConfig["zub"]["main_zub_domain"] = server.Address();
    // The three braces make an array with one object in it, which leaves "offers" as the sole
    // provider.
    appConfig["zub"]["options"] = {{{"provider", "offers"}}};
    assets.Write("streaming/app_config.json", appConfig.dump());
  }

  // The offer is inserted as raw text and must be JSON itself, whereas the version gets its quotes
  // here. Raw text also lets a test send values that a json object would not keep as written, such
  // as 1e999.
  void Serve(const std::string& version, const std::string& offer) {
    server.Answer(R"({"system": {"group_version": "1"}, "offers": {"config_type": "live",
                      "version": ")" +
                  version + R"(", "config": )" + offer + "}}");
  }

  /// The menu's texts, then the title's colour and the float item.
  std::string Launch(const std::string& locale = "en_US") {
    GameProcess game(data, {"--assets", assets.Path()}, {"LANG=" + locale + ".UTF-8"});
    game.Do("until-scene Menu 10");
    std::vector<std::string> shown;
    const json screen = game.Do("screen");
    for (const json& widget : screen["widgets"]) shown.push_back(widget["text"]);
    shown.push_back(game.FieldsOf("Text", "Title")["color"]);
    shown.push_back(game.FieldsOf("AdapterConfigFloat", "factor")["valueConfig"].dump());
    EXPECT_EQ(game.Quit(), 0);
    EXPECT_THAT(game.LogLines("exception"), testing::IsEmpty());
    log = game.LogText();
    return Join(shown, ", ");
  }

  LoopbackServer server;
  TempFolder assets;
  TempFolder data;
  std::string log;
};

TEST_F(ConfiguredScreen, AChangedAnswerShowsAtTheNextLaunchAndStaysWithoutTheServer) {
  Serve("v1", kSpringOffer);
  EXPECT_EQ(Launch(), "Spring, 3 USD, day, #00FF00FF, 1.5");

  Serve("v2", R"({"title": {"EN": "Winter"}, "color": "blue", "look": {"theme": "night"},
                  "tuning": {"factor": 0.25}, "price": {"US": "1 USD", "EN": "4 GBP"}})");
  const std::string winter = "Winter, 1 USD, night, #0000FFFF, 0.25";
  EXPECT_EQ(Launch(), winter);

  // An empty answer with status 503 leaves the game nothing new to read, so the winter values can
  // come only from what the second launch saved.
  server.Answer("", 503);
  EXPECT_EQ(Launch(), winter);
  EXPECT_THAT(log, HasSubstr("взяты с settings.db"));
}

// German writes a decimal comma, so de_DE would expose a number parsed or printed by the locale:
// 1.5 has to stay 1.5.
TEST_F(ConfiguredScreen, TheLocalePicksTextAndPriceButNotHowANumberReads) {
  Serve("v1", kSpringOffer);
  EXPECT_EQ(Launch("de_DE"), "Lenz, 2 EUR, day, #00FF00FF, 1.5");
  // Chinese tries its second key and then the default; Russian falls back on English.
  EXPECT_EQ(Launch("zh_CN"), "春, 5 coins, day, #00FF00FF, 1.5");
  EXPECT_EQ(Launch("ru_RU"), "Spring, 4 GBP, day, #00FF00FF, 1.5");
}

TEST_F(ConfiguredScreen, AnExtremeValueCostsOnlyItsOwnItem) {
  const std::string deep = std::string(10'000, '[') + std::string(10'000, ']');
  // 1e999 is beyond the range of a double, and the 10,000 nested arrays take the place of the
  // colour together with its quotes. Title and price arrive in the same answer and must survive
  // both.
  Serve("v1", ReplaceAll(ReplaceAll(kSpringOffer, "1.5", "1e999"), R"("#00ff00")", deep));
  EXPECT_EQ(Launch(), "Spring, 3 USD, day, #808080FF, 7");
  EXPECT_THAT(log, HasSubstr("Ошибка конвертации типа."));
  EXPECT_THAT(log, HasSubstr("Ошибка парсинга у объекта Title c конфигом color"));
}

}  // namespace
