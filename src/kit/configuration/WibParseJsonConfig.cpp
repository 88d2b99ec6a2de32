#include "kit/configuration/WibParseJsonConfig.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Application.h"
#include "engine/scene/AssetFiles.h"
#include "kit/configuration/ConfigTree.h"
#include "kit/configuration/WibAppParams.h"
#include "kit/logger/WibLogger.h"
#include "kit/startup/ReadinessGate.h"

namespace WibConfigsParser {
namespace {

using Reader = WibParseJsonConfig;
using Params = WibAppParamsInside;

const auto wibLogger = WibLogging::WibLogger::ForModule(Reader::WIBCONFIGSPARSER);

void Trace(const std::string& line) {
  if (Reader::DebugMode) wibLogger.Log(line);
}

[[noreturn]] void FailOnMissingKey(std::string_view file, std::string_view key) {
  throw std::runtime_error(fmt::format("В файле {}, отсутствует ключ {}", file, key));
}

[[noreturn]] void FailOnEmptyKey(std::string_view file, std::string_view key) {
  throw std::runtime_error(fmt::format("В файле {}, ключ {} пустой", file, key));
}

Json ParseObject(std::string_view file, const std::string& text) {
  try {
    Json tree = Json::Parse(text);
    if (!tree.IsObject()) throw std::runtime_error("Not a JSON object");
    return tree;
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("Файл {} повреждён: {}", file, error.what()));
  }
}

std::string RequiredText(const Json& section, const char* key, const std::string& debugLabel) {
  const Json node = section.Walk({key});
  if (node.IsAbsent()) FailOnMissingKey(Params::WIB_APP_FILE_NAME, key);
  if (node == "") FailOnEmptyKey(Params::WIB_APP_FILE_NAME, key);
  Trace(debugLabel + node.Value());
  return node.Value();
}

void ReadProviders(const Json& options) {
  if (!options.IsArray()) {
    wibLogger.LogError("Провайдеры не найдены");
    Params::Options::provider = "error";
    return;
  }
  std::vector<Json> requested(options.Elements().begin(), options.Elements().end());
  auto lastLocal = requested.end();
  for (auto option = requested.begin(); option != requested.end(); ++option) {
    const std::string name = (*option)[Params::PROVIDER_KEY].Value();
    if (name == "tivolan") {
      lastLocal = option;
    } else {
      Reader::provider.push_back(name);
    }
  }
  if (lastLocal != requested.end()) requested.erase(lastLocal);
  Params::Options::provider = Json::Array(std::move(requested)).Text();
  Trace("Провайдеры: " + Params::Options::provider);
}

void ReadLanguages(const Json& languages) {
  if (!languages.IsArray()) {
    FailOnMissingKey(Params::WIB_APP_FILE_NAME, Params::AVAILABLE_LANGUAGES_KEY);
  }
  for (const Json& language : languages.Elements()) {
    const std::string name = language.IsString() ? language.Value() : language.Text();
    Trace(fmt::format("Доступные языки[{}]: {}", Params::availableLanguages.size(), name));
    Params::availableLanguages.push_back(name);
  }
}

void EndInit() {
  Params::_loaded = !Reader::appInfoError && !Reader::defaultInfoError;
  if (!Params::_loaded) return;
  Reader::isInit = true;
  Reader::Init.Raise();
}

void ParseAppParams(const std::string& text) {
  Reader::app_config = text;
  const Json tree = ParseObject(Params::WIB_APP_FILE_NAME, text);
  const Json zub = tree[Params::ZUB_KEY];
  Params::main_zub_domain = RequiredText(zub, Params::MAIN_ZUB_DOMAIN_KEY, "Основной ZUB домен: ");
  Params::reserve_zub_domain =
      RequiredText(zub, Params::RESERVE_ZUB_DOMAIN_KEY, "Резервный ZUB домен: ");
  ReadProviders(zub[Params::OPTIONS_KEY]);

  const Json build = tree[Params::BUILD_PARAMS_KEY];
  Params::build_type = RequiredText(build, Params::BUILD_TYPE_KEY, "Тип сборки: ");
  Params::inner_id = RequiredText(build, Params::INNER_ID_KEY, "Внутренний ID: ");
  ReadLanguages(build[Params::AVAILABLE_LANGUAGES_KEY]);
  EndInit();
}

void ParseDefaultParams(const std::string& text) {
  const std::string_view file = Params::WIB_DEFAULT_CONFIG_FILE_NAME;
  Reader::default_storage_config = text;
  Reader::JsonDefaultConfig = ParseObject(file, text);
  const Json behaviour = Reader::JsonDefaultConfig[Params::TIVOLAN_KEY];
  if (behaviour.IsAbsent()) FailOnMissingKey(file, fmt::format("'{}'", Params::TIVOLAN_KEY));
  if (behaviour == "") FailOnEmptyKey(file, Params::TIVOLAN_KEY);
}

struct ShippedFile {
  std::string name;
  void (*parse)(const std::string& text);
  bool& hasError;

  /// No text means that the file is missing.
  void Take(const std::optional<std::string>& text) const {
    try {
      if (!text) throw std::runtime_error("Отсутствует файл " + name);
      parse(*text);
    } catch (const std::runtime_error& error) {
      wibLogger.LogError(error.what());
      hasError = true;
      Application::Quit(EXIT_FAILURE);
    }
  }
};

std::optional<std::string> ReadAsset(const std::string& path) {
  try {
    return AssetFiles::Read(path);
  } catch (const DataError&) {
    return std::nullopt;
  }
}

void Read(const ShippedFile& file) {
  const std::string& package = Device::Current().streamingAssetsUrl;
  if (package.empty()) return file.Take(ReadAsset("streaming/" + file.name));
  Http::Send({package + "/" + file.name}, [file](const Http::Response& response) {
    file.Take(response.Succeeded() ? std::optional(response.body) : std::nullopt);
  });
}

}  // namespace

REGISTER_TYPE(WibParseJsonConfig);

void WibParseJsonConfig::IsParseEnd(std::function<void()> callback) {
  RunWhenReady(isInit, Init, std::move(callback));
}

void WibParseJsonConfig::Describe(Fields& field) {
  field.State("isInit", isInit);
  field.State("DebugMode", DebugMode);
  field.State("provider", provider);
}

void WibParseJsonConfig::OnCreate() {
  if (!BecomeLastingInstance(Instance)) return;
  const Json stored = Json::TryParse(Settings::GetString(ConfigTree::DEFAULT_STORAGE_CONFIG));
  DebugMode = ConfigTree::DebugFlag(stored, WIBCONFIGSPARSER);
  Read({Params::WIB_APP_FILE_NAME, ParseAppParams, appInfoError});
  Read({Params::WIB_DEFAULT_CONFIG_FILE_NAME, ParseDefaultParams, defaultInfoError});
}

}  // namespace WibConfigsParser
