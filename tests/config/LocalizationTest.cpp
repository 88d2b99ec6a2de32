/*
 * Writes localization tables and a debug log configuration as asset files, then checks what the
 * code under test answers and what it logs. The tables must be in place before they are read, so
 * the fixture's constructor writes the main one and a test that replaces it calls Init again. The
 * chosen language is shared state: it comes from the device, is changed through Localizator and is
 * followed by texts already in a scene. Errors are checked by taking them from the log, so a test
 * also fails on an extra line there.
 */
#include "config/debug/CDebug.h"
#include "config/localization/Localizator.h"
#include "config/texts/IngoingText.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "support/SceneTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* kLanguages =
    R"(<Languages><English tag="EN"/><Russian tag="RU"/><Chinese tag="ZH"/></Languages>)";

class Localization : public SceneTest {
 protected:
  // The second "go" line has no English, and "only english" has no Russian, so each lookup rule
  // has its own line to show it. The last key has an empty Russian text.
  Localization() {
    Device::Current().language = SystemLanguage::Russian;
    WriteTable("loc", R"(
      <Line text="go"><EN>Go</EN><RU>Старый</RU><ZH>走</ZH></Line>
      <Line text="go"><RU>Вперёд</RU></Line>
      <Line text="only english"><EN><![CDATA[<b>[go]</b>]]></EN></Line>
      <Line text="ключ"><RU></RU></Line>)");
  }

  void WriteTable(const std::string& name, const std::string& lines) {
    assets.Write("resources/" + name + ".xml",
                 "<body>" + std::string(kLanguages) + "<Text>" + lines + "</Text></body>");
  }
};

TEST_F(Localization, TheLastLineOfTheFirstTableWinsAndEnglishFillsGaps) {
  // This table also has "go", but its "Нет" must lose to the "Вперёд" of loc, while "late" is
  // found although only an additional table has it.
  WriteTable("user_loc", R"(<Line text="go"><RU>Нет</RU></Line>)");
  WriteTable("fake_update_loc", R"(<Line text="late"><RU>Поздно</RU></Line>)");

  EXPECT_EQ(Localizator::GetString("go"), "Вперёд");
  // The later "go" line replaces just the Russian text, so the English of the earlier line
  // survives.
  EXPECT_EQ(Localizator::GetString("go", SystemLanguage::English), "Go");
  EXPECT_EQ(Localizator::GetString("late"), "Поздно");
  EXPECT_EQ(Localizator::GetString("only english"), "<b>[go]</b>");
  // An empty translation gives back the key and logs nothing, unlike a key that no table has.
  EXPECT_EQ(Localizator::GetString("ключ"), "ключ");
  EXPECT_EQ(Localizator::GetString("lost"), "String 'lost' не найдена (dl: True)");
  EXPECT_THAT(TakeLog(Log::Level::Error),
              ElementsAre("Localizator: String 'lost' не найдена (dl: True)"));
}

TEST_F(Localization, TheDeviceDecidesTheLanguageWhateverIsStored) {
  using enum SystemLanguage;
  // Each case is the device's language, the stored name and the language expected. Czech is chosen
  // although the table has no such column and German is stored.
  const std::tuple<SystemLanguage, const char*, SystemLanguage> cases[] = {
      {ChineseTraditional, "", Chinese},
      {Unknown, "", English},
      {Czech, "German", Czech},
      {Korean, "Klingon", Korean}};
  for (const auto& [device, stored, chosen] : cases) {
    Device::Current().language = device;
    Settings::SetString("PrefsLang", stored);
    Localizator::Init();
    EXPECT_EQ(Localizator::CurrentLanguage(), chosen);
  }
}

TEST_F(Localization, LocalizeReplacesBracketedWordsOnceAndInLinearTime) {
  // The inner pair of "[[go]]" is replaced and the outer one stays. "a-b" is left alone because of
  // its hyphen, and the "[go]" that "only english" brings in is not looked up again.
  EXPECT_EQ(Localizator::Localize("[[go]] [a-b] [only english][ключ] [go"),
            "[Вперёд] [a-b] <b>[go]</b>ключ [go");
  EXPECT_EQ(Localizator::Localize("[]"), "String '' не найдена (dl: True)");
  // No bracket closes here. Scanning to the end from each of the 200,000 opening brackets would
  // take about 20 billion steps, so a quadratic search would show as a hanging test.
  const std::string unclosed = "[" + std::string(200'000, 'a') + std::string(200'000, '[');
  EXPECT_EQ(Localizator::Localize(unclosed), unclosed);
}

TEST_F(Localization, ABrokenTableIsLoggedAndLeftEmpty) {
  // In turn: no body tag, XML that ends too early, an unknown language, and a line without its
  // text attribute. The good line after that last one must not be kept either.
  const std::pair<std::string, const char*> cases[] = {
      {"<other/>", "<body> tag в loc файле не найден!"},
      {"<body><Text>", "Не загружен loc файл по причине ("},
      {"<body><Languages><Elvish tag='EL'/></Languages><Text/></body>", "по причине ("},
      {"<body>" + std::string(kLanguages) +
           "<Text><Line/><Line text='a'><EN>A</EN></Line></Text></body>",
       "по причине ("},
  };
  for (const auto& [xml, line] : cases) {
    assets.Write("resources/loc.xml", xml);
    Localizator::Init();
    EXPECT_TRUE(Localizator::GetStrings().empty());
    // Taking the log in each pass keeps one case's error from being counted in the next.
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr(line)));
  }
}

TEST_F(Localization, TextsFollowAChangeOfLanguageAndSourcesCompose) {
  LoadScene(R"(
    - {name: Upper, components: {Text: {text: "[go]!"}, LocalizeUIText: {upperText: true}}}
    - {name: First, components: {Text: {text: "ÉÉ [go]"}, LocalizeUIText: {firstToUpper: true}}}
    - name: Composed
      components:
        Text:
        ComponentIngoingText:
          ingoingText:
            IngoingFormatedText:
              formatedText: {IngoingText: {text: "{1,3}{{{0}"}}
              inputTexts:
                - IngoingColor: {color: "#FF8000", abstractIngoingText: {IngoingLocalize: {key: go}}}
                - IngoingText: {text: "5"})");
  EXPECT_EQ(Get<ui::Text>("Upper").GetText(), "ВПЕРЁД!");
  // Raising the first letter also lowers the rest: "ÉÉ [go]" becomes "Éé вперёд", the replaced
  // word included.
  EXPECT_EQ(Get<ui::Text>("First").GetText(), "Éé вперёд");
  // "{1,3}" pads "5" to three characters, "{{" stands for one brace and "{0}" is the localized
  // word wrapped in its color.
  EXPECT_EQ(Get<ui::Text>("Composed").GetText(), "  5{<color=#FF8000>Вперёд</color>");

  // No frame is run before the next check, so the text has to change within this call.
  Localizator::SetCurrentLanguage(SystemLanguage::English);
  EXPECT_EQ(Get<ui::Text>("Upper").GetText(), "GO!");
  EXPECT_EQ(Settings::GetString("PrefsLang"), "English");

  // Loading the table again brings back the device's language, also in the text that loaded it.
  Localizator::Init();
  EXPECT_EQ(Get<ui::Text>("Upper").GetText(), "ВПЕРЁД!");
}

class DebugLog : public SceneTest,
                 public testing::WithParamInterface<std::pair<const char*, int>> {};

// The configuration is written before the first call that logs. Each level is then searched for
// the exact formatted line, so other entries, such as a complaint about an unreadable
// configuration, do not count.
TEST_P(DebugLog, PassesTheLinesOfItsLevel) {
  assets.Write("resources/CDebug_config.json", GetParam().first);
  CDebug::Log("Shop", "a");
  CDebug::LogWarning("Shop", "a");
  CDebug::LogError("Shop", "a");

  int passed = 0;
  for (const Log::Level level : {Log::Level::Info, Log::Level::Warning, Log::Level::Error}) {
    passed += std::ranges::count(TakeLog(level), "<color=teal><b>[Shop]</b></color> : a");
  }
  EXPECT_EQ(passed, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Levels, DebugLog,
                         testing::Values(std::pair{R"({"LogLevel": 3})", 3},
                                         std::pair{R"({"LogLevel": 5})", 2},
                                         std::pair{R"({"LogLevel": 1})", 1},
                                         std::pair{"nonsense", 0}));

}  // namespace
