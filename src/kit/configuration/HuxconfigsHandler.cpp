#include "kit/configuration/HuxconfigsHandler.h"

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "kit/analytics/EventManager.h"
#include "kit/configuration/ConfigTree.h"
#include "kit/configuration/ConfigVersions.h"
#include "kit/configuration/HuxStaticData.h"
#include "kit/configuration/WibParseJsonConfig.h"
#include "kit/startup/ReadinessGate.h"

namespace {

using AnalyticsManager::EventManager;
using WibConfigsParser::WibParseJsonConfig;
using Handler = HuxconfigsHandler;

constexpr std::string_view kTag = "[<color=green><b>Corvane</b></color>]: ";
constexpr float kTimeoutSeconds = 5;

struct Configuration {
  Json tree;
  std::string text;
  ConfigVersions versions;
  /// How the log names where it came from.
  std::string_view source;
  bool isStoredCopy = false;
};

std::optional<Configuration> StoredCopyIfCurrent(const Json& rival, ConfigOrigin origin) {
  const std::string text = Settings::GetString(ConfigTree::DEFAULT_STORAGE_CONFIG);
  const Json tree = Json::TryParse(text);
  if (!tree.IsObject() || !ConfigVersions::IsStoredCopyCurrent(rival, origin)) return std::nullopt;
  return Configuration{tree, text, ConfigVersions::Stored(), "settings.db", true};
}

std::optional<Configuration> ChooseByAnswer(const std::string& text) {
  const Json tree = Json::TryParse(text);
  if (!tree.IsObject()) {
    Log::Error("Ответ сервера не является объектом JSON");
    return std::nullopt;
  }
  Handler::appmediaJson = Json::String(tree.Walk({"appmedia", "children"}).Text());
  if (auto stored = StoredCopyIfCurrent(tree, ConfigOrigin::Server)) return stored;
  const auto versions = ConfigVersions::Validate(tree, ConfigOrigin::Server);
  if (!versions) return std::nullopt;
  return Configuration{tree, text, *versions, "сервера"};
}

Configuration ChooseWithoutAnswer() {
  const Json& tree = WibParseJsonConfig::JsonDefaultConfig;
  if (auto stored = StoredCopyIfCurrent(tree, ConfigOrigin::ShippedFile)) return *stored;
  return {tree, WibParseJsonConfig::default_storage_config,
          ConfigVersions::Validate(tree, ConfigOrigin::ShippedFile).value(),
          "default_storage_config"};
}

std::string SecondsText(double seconds) {
  return Culture::FloatText(static_cast<float>(seconds));
}

void OnHuxInitedEvent() {
  try {
    for (const std::string& provider : WibParseJsonConfig::provider) {
      const std::string version = VersionText(Handler::jsonNode.Walk({provider, "version"}));
      if (version == "null") continue;
      EventManager::LogEventWithData(
          "hux.inited", {{"time init", SecondsText(Clock::GameTime())},
                         {"version_config", fmt::format("{}: {}", provider, version)}});
    }
  } catch (const std::exception& exception) {
    EventManager::LogEventWithData("hux.error", {{"time init", SecondsText(Clock::RealTime())},
                                                 {"reason error", exception.what()}});
  }
}

void ApplyConfigurations(const Configuration& chosen) {
  if (!chosen.isStoredCopy) chosen.versions.StoreWith(chosen.text);
  Handler::validate_version_config = chosen.isStoredCopy;
  Handler::jsonNode = chosen.tree;
  Handler::default_storage_config = chosen.text;
  Handler::Config_version_tivolan_behaviour = chosen.versions.Label("tivolan_behaviour");
  Handler::Config_version_offers = chosen.versions.Label("offers");
  Handler::Config_version_balance = chosen.versions.Label("balance");
  Log::Info(fmt::format(
      "{}<color=green>Получение конфигураций завершено, конфигурации взяты с {}</color>", kTag,
      chosen.source));
  Handler::isInit = true;
  Handler::EndInit.Raise();
  OnHuxInitedEvent();
}

void CheckingConfigurations() {
  const std::optional<Configuration> chosen =
      Handler::internet ? ChooseByAnswer(*Handler::default_storage_config_load) : std::nullopt;
  Handler::internet = chosen.has_value();
  ApplyConfigurations(chosen ? *chosen : ChooseWithoutAnswer());
}

void TakeResponse(const Http::Response& response) {
  Handler::internet = response.Succeeded();
  if (Handler::internet) {
    Log::Info(fmt::format("{}Результат запроса: <color=green>Success</color>", kTag));
    Handler::default_storage_config_load = response.body;
  } else {
    Log::Error(fmt::format("{}Результат запроса: <color=red>{}</color>", kTag, response.error));
  }
  CheckingConfigurations();
}

void LogNotFound(const std::string& param) {
  Log::Error(fmt::format("Не найден \"{}\" параметр", param));
}

std::optional<Json> FindParam(const std::string& provider, const std::string& param) {
  Json node = Handler::GetRawData(provider, param);
  if (!node.IsAbsent()) return node;
  LogNotFound(param);
  return std::nullopt;
}

template <class T>
T ConvertParam(const std::string& provider, const std::string& param, std::string_view typeName,
               std::optional<T> (*convert)(std::string_view)) {
  const std::optional<Json> node = FindParam(provider, param);
  if (!node) return T();
  const std::optional<T> value = convert(node->Value());
  if (!value) Log::Error(fmt::format("Параметр \"{}\" не является типом {}", param, typeName));
  return value.value_or(T());
}

}  // namespace

REGISTER_TYPE(HuxconfigsHandler);

void HuxconfigsHandler::isInitPlugin(std::function<void()> callback) {
  RunWhenReady(isInit, EndInit, std::move(callback));
}

void HuxconfigsHandler::GetConfigs(const std::string& url, const std::string& options) {
  Http::Send({url, options, {"Content-Type: application/json"}, kTimeoutSeconds}, TakeResponse);
}

void HuxconfigsHandler::HuxConfigs() {
  Log::Error("Метод HuxConfigs устарел, пожалуйста, не используйте его");
}

Json HuxconfigsHandler::GetRawData(const std::string& provider, const std::string& param) {
  return jsonNode.Walk({provider, ConfigTree::CONFIG}).Walk(Split(param, '/'));
}

std::string HuxconfigsHandler::GetParamToString(const std::string& provider,
                                                const std::string& param) {
  const std::optional<Json> node = FindParam(provider, param);
  return node ? node->Value() : "error";
}

int HuxconfigsHandler::GetParamToInt(const std::string& provider, const std::string& param) {
  return ConvertParam(provider, param, "int", Culture::ParseInt);
}

float HuxconfigsHandler::GetParamToFloat(const std::string& provider, const std::string& param) {
  return ConvertParam(provider, param, "float", Culture::ParseFloat);
}

bool HuxconfigsHandler::GetParamBool(const std::string& provider, const std::string& param) {
  return ConvertParam(provider, param, "bool", ParseBool);
}

Json HuxconfigsHandler::GetParamToObject(const std::string& provider, const std::string& param) {
  return FindParam(provider, param).value_or(Json::Bool(false));
}

Json HuxconfigsHandler::GetParamJSONArray(const std::string& provider, const std::string& param) {
  Json node = jsonNode.Walk({provider, ConfigTree::CONFIG, param});
  if (node.IsArray()) return node;
  LogNotFound(param);
  return Json::Array();
}

void HuxconfigsHandler::Describe(Fields& field) {
  field.State("isInit", isInit);
  field.State("mod", mod);
  field.State("UID", UID);
  field.State("internet", internet);
  field.State("validate_version_config", validate_version_config);
  field.State("default_storage_config", default_storage_config);
  field.State("Config_version_tivolan_behaviour", Config_version_tivolan_behaviour);
  field.State("Config_version_offers", Config_version_offers);
  field.State("Config_version_balance", Config_version_balance);
}

void HuxconfigsHandler::OnCreate() {
  if (!BecomeLastingInstance(Instance)) return;
  {
    const Settings::Transaction update;
    if (HuxStaticData::UpdateVersionApp()) Settings::Delete(ConfigTree::DEFAULT_STORAGE_CONFIG);
  }
  mod = HuxStaticData::GetMod();
  UID = HuxStaticData::GetUniqueID();
  GetConfigs(HuxStaticData::RequestUrl(), HuxStaticData::RequestBody(mod, UID));
}
