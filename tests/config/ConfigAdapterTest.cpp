/*
 * Puts a JSON tree into HuxconfigsHandler::jsonNode and checks what comes out, either straight
 * through the static readers of ConfigDataParser or through items that a ConfigDataContainer fills
 * about a second after its scene loads. The tree, the device settings and the asset files are set
 * up before the scene, because the fill works from them. A failure shows as an empty optional, an
 * item's default value or a line in the error log.
 */
#include "config/ConfigTest.h"
#include "config/adapter/ConfigDataContainer.h"
#include "config/adapter/ConfigDataParser.h"
#include "config/localization/Localizator.h"
#include "config/targeting/CountryTargeting.h"
#include "config/targeting/RegionalTargeting.h"
#include "engine/platform/Culture.h"
#include "engine/scene/AssetFiles.h"

using namespace ZeltDev::ConfigsAdapter;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using ConfigAdapter = ConfigTest;

// Folds the reader's failure flag into the result, so a failed read equals std::nullopt and
// whatever value came with it is dropped.
template <class T>
std::optional<T> Read(T (*reader)(const std::string&, const std::string&, bool&),
                      const std::string& path, const std::string& provider = "offers") {
  bool failed = false;
  T value = reader(path, provider, failed);
  return failed ? std::nullopt : std::optional(value);
}

TEST_F(ConfigAdapter, AMissingMemberFallsBackToTheLanguageItsAliasAndTheDefault) {
  using enum SystemLanguage;
  // The first six rows lack parent/value, so a sibling has to serve. German has no DE here and
  // takes EN, 5, ahead of default, while Chinese passes over EN and gets default, 3. RU: false is
  // no integer and gives way to default, but 0 is a valid value. An empty string with nothing to
  // fall back on fails, and a present value, 9, beats the language.
  const std::tuple<SystemLanguage, const char*, std::optional<int>> cases[] = {
      {German, R"({"EN": 5, "default": 3})", 5},
      {Russian, R"({"RU": false, "default": 3})", 3},
      {ChineseSimplified, R"({"ZH": 4, "EN": 5, "default": 3})", 4},
      {Chinese, R"({"EN": 5, "default": 3})", 3},
      {English, R"({"EN": 0, "default": 3})", 0},
      {English, R"({"EN": ""})", std::nullopt},
      {English, R"({"value": 9, "EN": 5})", 9},
  };
  for (const auto& [language, parent, expected] : cases) {
    Device::Current().language = language;
    Localizator::Init();
    HoldOffers(std::string(R"({"parent": )") + parent + "}");
    EXPECT_EQ(Read(ConfigDataParser::GetIntElement, "parent/value"), expected) << parent;
  }
}

TEST_F(ConfigAdapter, ValuesConvertByTheirJsonTextUnderEveryCulture) {
  // German writes decimals with a comma, so 1.5 would be misread if the conversion followed the
  // selected culture.
  Culture::Select("de_DE");
  // GetStringElement strips outer blanks and single quotes and keeps a line break as backslash and
  // n, while GetLocalizeText leaves blanks and quotes alone. Annulla contains the letters null and
  // still has to pass; the bare word null and an object with a null deep inside it fail.
  HoldOffers(
      R"({"v": {"half": 1.5, "whole": 5.0, "padded": " 'x' ", "lines": "a\nb", "word": "Annulla",
                       "texts": {"EN": " 'hi' "}, "null": "null", "holder": {"a": [null]}}})");
  EXPECT_EQ(Read(ConfigDataParser::GetFloatElement, "v/half"), 1.5f);
  EXPECT_EQ(Read(ConfigDataParser::GetIntElement, "v/whole"), 5);
  EXPECT_EQ(Read(ConfigDataParser::GetStringElement, "v/padded"), "x");
  EXPECT_EQ(Read(ConfigDataParser::GetStringElement, "v/lines"), "a\\nb");
  EXPECT_EQ(Read(ConfigDataParser::GetStringElement, "v/word"), "Annulla");
  EXPECT_EQ(Read(ConfigDataParser::GetLocalizeText, "v/texts"), " 'hi' ");
  EXPECT_FALSE(Read(ConfigDataParser::GetStringElement, "v/null"));
  EXPECT_FALSE(Read(ConfigDataParser::GetStringElement, "v/holder"));
  EXPECT_THAT(TakeLog(Log::Level::Error), IsEmpty());
}

TEST_F(ConfigAdapter, EachKindOfBadValueFailsWithItsLine) {
  HoldOffers(R"({"v": {"quoted": "5", "huge": 1e30, "half": 5.5, "text": "x"}})");
  // Digits in quotes do not count as an integer, 1e30 exceeds the range of int and 5.5 has a
  // fraction. The last path tries to go on below a string.
  const std::pair<const char*, const char*> cases[] = {
      {"v/quoted", "Ошибка конвертации типа."},     {"v/huge", "Ошибка конвертации типа."},
      {"v/half", "Ошибка конвертации типа."},       {"alone", "с провайдером offers и id alone,"},
      {"v/text/a/b", "в ZUBСообщение об ошибке: "},
  };
  for (const auto& [path, line] : cases) {
    EXPECT_FALSE(Read(ConfigDataParser::GetIntElement, path));
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr(line)));
  }
}

TEST_F(ConfigAdapter, BehaviourEntriesAreFoundByTypeAndFillTheTemplateGroup) {
  // Set directly, because HoldOffers would wrap the tree in the offers provider. T/a/b means the
  // entry of type T, then a/b in its options: the 7 is passed over, and the first of the two T
  // entries wins, which gives 1.
  HuxconfigsHandler::jsonNode =
      Json::Parse(R"({"tivolan_behaviour": {"config": {"content_global_settings":
      {"items": [7, {"type": "T", "options": {"a": {"b": 1}}}, {"type": "T", "options": {"a": {"b": 2}}}]}}}})");
  assets.Write("resources/Configs/OffersTemplates/Shop/items.yaml",
               "b: {AdapterConfigInteger: {idConfig: T/a/b}}");
  LoadScene(R"([{name: C, components: {ConfigDataContainer:
      {configGroups: [~, {TemplateResourcesGroupConfig: {place: Shop}}]}}}])");
  // Before the fill the id is unknown, which logs the first line expected below. The second comes
  // from the null group (~), which must not stop the group after it.
  EXPECT_FALSE(ConfigDataContainer::Instance->GetConfig("T/a/b"));
  RunUntilFilled();

  EXPECT_EQ(
      ConfigDataContainer::Instance->GetConfig("T/a/b").As<AdapterConfigInteger>()->ValueConfig(),
      1);
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("Config T/a/b не найден в листе контейнера",
                                                      "Найден пустой элемент в листе"));
}

TEST_F(ConfigAdapter, ItemsKeepTheirFileValueUntilTheFillAndTakeTheirDefaultOnFailure) {
  HoldOffers(
      R"({"n": {"good": 4, "bad": []}, "key": "hi", "texts": {"hi": {"EN": "Hello"}}, "j": [null]})");
  // The text item takes two lookups: key holds hi, and texts/hi then yields Hello. An empty array
  // is no integer, so bad ends on its defautValue 2, not on the 1 from its file.
  LoadWithItems(R"(
    bad: {AdapterConfigInteger: {idConfig: n/bad, valueConfig: 1, defautValue: 2}}
    good: {AdapterConfigInteger: {idConfig: n/good, valueConfig: 1, defautValue: 2}}
    text: {AdapterConfigLocalizeContainer: {idConfig: key, containerPath: texts}}
    json: {AdapterConfigJson: {idConfig: j, defautValue: '{"a": 1}'}})",
                "");
  const auto good = Asset<AdapterConfigInteger>::Load("items/good");
  const auto json = Asset<AdapterConfigJson>::Load("items/json");
  std::string handed;
  // Appending makes a second call visible as doubled text. The callback gets the configuration's
  // own [null], although ValueConfig ends as the default.
  json->GetJson([&](const Json& node) { handed += node.Text(); });

  // The two waits bracket the fill: the file's value still stands at 0.9 seconds and is replaced
  // by 1.1.
  RunSeconds(0.9);
  EXPECT_EQ(good->ValueConfig(), 1);
  RunSeconds(0.2);
  EXPECT_EQ(good->ValueConfig(), 4);
  EXPECT_EQ(Asset<AdapterConfigInteger>::Load("items/bad")->ValueConfig(), 2);
  EXPECT_EQ(Asset<AbstractConfigLocalize>::Load("items/text")->ValueConfig(), "Hello");
  EXPECT_EQ(json->ValueConfig().Text(), R"({"a":1})");
  EXPECT_EQ(handed, "[null]");
}

class Targeting : public ConfigTest,
                  public testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(Targeting, TheCountryPicksTheValueAndTheObjects) {
  const auto [country, expected] = GetParam();
  Device::Current().country = country;
  // DE finds its own price, 2, GB gets the EN price, 3, and an empty country leaves the item at
  // the 1 from its file.
  HoldOffers(R"({"price": {"DE": 2, "EN": 3}})");
  assets.Write("data/items.yaml",
               "price: {AdapterConfigInteger: {idConfig: price, valueConfig: 1}}");
  LoadScene(R"(
    - {name: German}
    - name: C
      components:
        SwitchGameObjectRegionAction:
          defaultUnit: {objToDeactivate: [/German]}
          regionUnits: [{region: DE, objToActivate: [/German]}]
        ConfigDataContainer:
          configGroups:
            - ConditionBaseGroupConfig:
                configs: [items/price]
                configConditions:
                  - AdapterConfigTargetingCondition:
                      regionModules:
                        - {regionModule: {IOSRegionModule: }}
                        - {regionModule: {AndroidRegionModule: }})");
  RunUntilFilled();

  EXPECT_EQ(Asset<AdapterConfigInteger>::Load("items/price")->ValueConfig(), expected);
  EXPECT_EQ(ObjectAt("German").IsActive(), std::string(country) == "DE");
}

INSTANTIATE_TEST_SUITE_P(Countries, Targeting,
                         testing::Values(std::pair{"DE", 2}, std::pair{"GB", 3}, std::pair{"", 1}));

TEST_F(ConfigAdapter, TheStandAloneRegionReadersAskNoDevice) {
  using ZeltDev::ConfigsAdapter::Extensions::TargetingZub::RegionalJsonParser;
  // The device says DE so that a reader which asked it would be noticed: GetCountryCode still
  // answers US. A null under US counts as missing and gives way to default.
  Device::Current().country = "DE";
  const Json node = Json::Parse(R"({"DE": 2, "US": null, "default": 1})");
  EXPECT_EQ(RegionalJsonParser::GetRegionalJson(node, "DE").Text(), "2");
  EXPECT_EQ(RegionalJsonParser::GetRegionalJson(node, "US").Text(), "1");
  EXPECT_EQ(RegionalJsonParser::GetRegionalJson(Json::Parse(R"({"DE": 2})"), "FR").GetKind(),
            Json::Kind::None);
  EXPECT_EQ(ZeltDev::Targeting::VoskLocale::GetCountryCode(), "US");
}

TEST_F(ConfigAdapter, InTheEditorARepeatedIdKeepsTheReadyEventBack) {
  Device::Current().isEditor = true;
  HoldOffers(R"({"a": 1})");
  // YAML turns the \t in double quotes into a real tab at the end of the id, which the first error
  // line reports.
  LoadWithItems(R"(
    first: {AdapterConfigInteger: {idConfig: a}}
    second: {AdapterConfigInteger: {idConfig: a}}
    hidden: {AdapterConfigString: {idConfig: "b/\t"}})",
                "");
  const Subscription ready = ConfigDataContainer::onConfigsInited.Subscribe([] { FAIL(); });
  RunUntilFilled();

  EXPECT_THAT(TakeLog(Log::Level::Error),
              ElementsAre(HasSubstr("'hidden' c хешкодом: 589833,откройте"),
                          HasSubstr("дубликат конфига second c id a"),
                          "hidden: значение конфигурации == 'null' или пустой строке."));
}

TEST_F(ConfigAdapter, ShippedItemsHaveTheSameValueBeforeTheFillAfterItAndAsTheirDefault) {
  Device::Current().isEditor = true;
  HuxconfigsHandler::jsonNode =
      Json::Parse(AssetFiles::Read("streaming/default_storage_config.json"));
  const auto items = Asset<AbstractConfigDataItem>::LoadAll("Configs/Balance");
  ASSERT_THAT(items, testing::Not(IsEmpty()));

  for (const auto& item : items) {
    // Captured before SetConfigData replaces the value. The shipped JSON, valueConfig and
    // defautValue must agree as text, so a changed number has to be changed in all three.
    Node before;
    ShowValue(*item, before);
    item->SetConfigData("balance", nullptr);
    EXPECT_FALSE(item->ParsingFailure()) << item.Name();
    EXPECT_EQ(item->GetStringValueInEditor(), before.Find("valueConfig")->text) << item.Name();
    EXPECT_EQ(item->GetStringValueInEditor(), before.Find("defautValue")->text) << item.Name();
  }
}

}  // namespace
