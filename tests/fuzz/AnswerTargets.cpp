// What the two web services answer. An input takes the whole way of a request, to a file address.

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "app/BuildInfo.h"
#include "config/adapter/ConfigItems.h"
#include "engine/core/Strings.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "engine/scene/AssetFiles.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "fuzz/Target.h"
#include "kit/configuration/ConfigTree.h"
#include "kit/configuration/HuxconfigsHandler.h"
#include "kit/configuration/WibParseJsonConfig.h"
#include "services/bonus/DateTimeUTCRequestManager.h"
#include "support/TempFolder.h"

namespace fuzz {
namespace {

using WibConfigsParser::WibParseJsonConfig;
using ZeltDev::DailyBonusManager::DateTimeUTCRequestManager;

/// A second opinion on the text; anything but an object reads as an empty one.
nlohmann::json ObjectIn(const std::string& text) {
  // 1e999 makes nlohmann/json throw out_of_range, and then the text as the game's reader gives it
  // is parsed instead. A syntax error, an array or a bare value ends as the empty object.
  try {
    nlohmann::json parsed = nlohmann::json::parse(text);
    if (parsed.is_object()) return parsed;
  } catch (const nlohmann::json::parse_error&) {
  } catch (const nlohmann::json::out_of_range&) {
    // Only the game's reader gets past a number that no double holds.
    return ObjectIn(Json::TryParse(text).Text());
  }
  return nlohmann::json::object();
}

class AnswerTarget : public Target {
 protected:
  // The temporary folder is listed beside the game's own assets, so a scene written by Create is
  // found as well as the shipped files.
  AnswerTarget() { AssetFiles::SetFolders({folder.Path(), BuildInfo::kSourceAssets}); }

  /// Makes a scene of one object with that component.
  void Create(const std::string& component) {
    folder.Write("scenes/Fuzz.yaml", fmt::format("- {{name: A, components: {{{}}}}}", component));
    Scenes::Load("Fuzz");
    Scenes::AdvanceLoad();
  }

  std::string Address() const { return "file://" + folder / "answer"; }

  // The answer must be on disk before the request reads it. Polling until nothing is in flight
  // makes sure that the reply has been handled when the caller starts to check.
  void Exchange(const std::string& answer, const std::function<void()>& request) const {
    folder.Write("answer", answer);
    request();
    while (Http::InFlight()) Http::Poll();
  }

 private:
  // Declared before loop and so destroyed after it, which keeps the files in place while the scene
  // is freed.
  TempFolder folder;
  /// Frees the scene.
  FrameLoop loop;
};

class ConfigurationAnswer final : public AnswerTarget {
 public:
  ConfigurationAnswer() {
    Create("WibParseJsonConfig: ");
    items = Asset<AdapterConfigInteger>::LoadAll("Configs/Balance");
    // With no items, CheckItems would loop over nothing and pass.
    Require(!items.empty(), "the game has configuration items");
  }

  std::vector<std::string> Seeds() const override {
    // Parsing and dumping removes the spaces, so that the patterns below can match. The third seed
    // puts a new prices object in front and lets the old value go on under the key appmedia.
    const std::string newer = ReplaceAll(ObjectIn(Shipped()).dump(), R"("1")", R"("2")");
    return {Shipped(), newer,
            ReplaceAll(newer, R"("prices":)", R"("prices":{"EN":1,"default":2},"appmedia":)"),
            ReplaceAll(newer, R"("offers":{)",
                       R"("offers":{"error":1,"message":"User group not found",)")};
  }

 private:
  static const std::string& Shipped() { return WibParseJsonConfig::default_storage_config; }

  void Check(const std::string& input) override {
    // The settings and the static flag outlast an input, so both are cleared to keep one input
    // from deciding the result of the next.
    Settings::DeleteAll();
    HuxconfigsHandler::isInit = false;
    Exchange(input, [&] { HuxconfigsHandler::GetConfigs(Address(), "{}"); });

    Require(HuxconfigsHandler::isInit, "a configuration is held");
    const std::string& inForce = HuxconfigsHandler::internet ? input : Shipped();
    Require(HuxconfigsHandler::default_storage_config == inForce,
            "it is the answer or the default");
    Require(Settings::GetString(ConfigTree::DEFAULT_STORAGE_CONFIG) == inForce, "it is stored");
    CheckItems(ObjectIn(inForce));
  }

  // The tree is a copy because operator[] adds a null for an absent provider, which then fails the
  // check. On a const tree an absent key would be undefined behaviour.
  void CheckItems(nlohmann::json tree) const {
    for (const std::string& provider : WibParseJsonConfig::provider) {
      Require(tree[provider].is_object(), "every provider is there");
    }
    for (const Asset<AdapterConfigInteger>& item : items) {
      item->SetConfigData("balance", {});
      const nlohmann::json::json_pointer path("/balance/config/" + item->IdConfig());
      // A good value is a whole number that fits an int: 3000000000 changes when it is converted
      // to one, so it does not count.
      const bool isGiven = tree.contains(path) && tree[path].is_number_integer() &&
                           tree[path].get<double>() == tree[path].get<int>();
      // The rule goes one way: an item may also accept a value that is not counted as good here.
      Require(!isGiven || tree[path] == item->ValueConfig(), "an item takes a good value");
      Require(!item->ParsingFailure() || item->ValueConfig() == item->DefaultValue(),
              "an item takes its default for a bad value");
    }
  }

  std::vector<Asset<AdapterConfigInteger>> items;
};

class TimeAnswer final : public AnswerTarget {
 public:
  TimeAnswer() {
    Create(fmt::format("DateTimeUTCRequestManager: {{url: '{}', requestThroughAsync: true}}",
                       Address()));
  }

  std::vector<std::string> Seeds() const override {
    // The other two seeds sit at the ends of the calendar, in the years 9999 and 1, one with seven
    // decimals and a zone, one with neither.
    return {R"({"id":"1","currentDateTime":"2024-03-05T09:34-05:00","utcOffset":"-05:00:00",)"
            R"("isDayLightSavingsTime":false,"ordinalDate":"2024-065","serviceResponse":null})",
            R"({"currentDateTime":"9999-12-31T23:59:59.9999999Z"})",
            R"({"currentDateTime":"0001-01-01 00:00"})"};
  }

 private:
  void Check(const std::string& input) override {
    using Manager = DateTimeUTCRequestManager;
    const DateTime before = Manager::CurrentDateTime();
    // Cleared so that a true value afterwards comes from this answer.
    Manager::IsLoadedConfig = false;
    Exchange(input, [] { Scenes::FindAll<Manager>().at(0)->Request(); });

    const DateTime after = Manager::CurrentDateTime();
    if (Manager::IsLoadedConfig) {
      // For an absent key operator[] gives null, which is no string, so a time accepted without
      // that key fails here.
      Require(ObjectIn(input)["currentDateTime"].is_string(), "the answer holds a date");
      // Built again from its own fields, the time must fall on the same day.
      Require(DateTime(after.Fields()).Date() == after.Date(), "the date is in the calendar");
    } else {
      Require(after == before, "the clock stays as it was");
      Require(TakeCount(Log::Level::Exception) <= 1, "the refusal is logged once at most");
    }
  }
};

}  // namespace

std::unique_ptr<Target> MakeConfigurationAnswer() {
  return std::make_unique<ConfigurationAnswer>();
}

std::unique_ptr<Target> MakeTimeAnswer() {
  return std::make_unique<TimeAnswer>();
}

}  // namespace fuzz
