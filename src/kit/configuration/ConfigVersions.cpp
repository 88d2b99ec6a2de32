#include "kit/configuration/ConfigVersions.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Settings.h"
#include "kit/configuration/ConfigTree.h"
#include "kit/configuration/WibParseJsonConfig.h"

namespace {

using WibConfigsParser::WibParseJsonConfig;

constexpr std::string_view kNull = "null";
constexpr std::string_view kGroupKey = "group_version";
constexpr const char* kLabelledProviders[] = {"tivolan_behaviour", "offers", "balance"};

/// The service's reasons for an error, and the line that each is logged as.
constexpr std::pair<std::string_view, std::string_view> kErrorLines[] = {
    {"User group doesn't have test configs", "Конфиг для провайдера {} не заведен"},
    {"User group doesn't have live configs", "Конфиг для провайдера {} не заведен"},
    {"User group not found", "Провайдер {} с такой версией группы не найден"},
    {"This user group doesn't have configs",
     "У этой группы пользователей нет конфигов для провайдера {}"},
    {"User group doesn't have configs", "Группа конфигов не имеет конфигураций"},
};

std::string TypeKey(const std::string& provider) {
  return "config_type_" + provider;
}

std::string VersionKey(const std::string& provider) {
  return "config_version_" + provider;
}

bool IsLabelled(const std::string& provider) {
  return std::ranges::count(kLabelledProviders, provider) > 0;
}

bool IsNull(const Json& node) {
  return node.IsAbsent() || node == kNull;
}

void LogAbout(const std::string& provider, std::string_view line) {
  Log::Error(fmt::format(fmt::runtime(line), provider));
}

void LogEmptyVersion(const std::string& provider) {
  LogAbout(provider, "Версия конфига у провайдера {} пустая");
}

/// Whether an answer may be used for all that this provider, which it does hold, says.
bool IsSound(const std::string& name, const Json& node, ConfigOrigin origin) {
  if (!node.IsObject()) {
    LogAbout(name, "Провайдер {} не является объектом");
    return false;
  }
  if (node[ConfigTree::CONFIG].Text() == "{}") {
    LogAbout(name, "Провайдер {} пустой");
    return false;
  }
  if (origin == ConfigOrigin::ShippedFile || IsNull(node["error"])) return true;
  for (const auto& [message, line] : kErrorLines) {
    if (VersionText(node["message"]) == message) LogAbout(name, line);
  }
  return false;
}

bool IsStoredVersionCurrent(const std::string& name, const Json& tree, ConfigOrigin origin) {
  const std::string version = VersionText(tree.Walk({name, "version"}));
  if (version.empty()) LogEmptyVersion(name);
  if (version.empty() || version == kNull || !Settings::Has(VersionKey(name))) return false;
  const std::string stored = Settings::GetString(VersionKey(name));
  return stored == version || (origin == ConfigOrigin::ShippedFile && Contains(stored, "v"));
}

}  // namespace

std::string VersionText(const Json& node) {
  return ReplaceAll(node.Text(), "\"", "");
}

std::optional<ConfigVersions> ConfigVersions::Validate(const Json& tree, ConfigOrigin origin) {
  ConfigVersions versions;
  versions.ReadGroup(tree);
  for (const std::string& name : WibParseJsonConfig::provider) {
    if (name == "appmedia") break;
    const Json node = tree.Walk({name});
    const bool isUsable = !IsNull(node) && IsSound(name, node, origin);
    if (!isUsable && origin == ConfigOrigin::Server) return std::nullopt;
    if (!IsNull(node)) versions.ReadProvider(name, node);
  }
  return versions;
}

ConfigVersions ConfigVersions::Stored() {
  ConfigVersions versions;
  versions.group = Settings::GetString(kGroupKey);
  for (const std::string& name : WibParseJsonConfig::provider) {
    versions.providers[name] = {Settings::GetString(TypeKey(name)),
                                Settings::GetString(VersionKey(name))};
  }
  return versions;
}

bool ConfigVersions::IsStoredCopyCurrent(const Json& tree, ConfigOrigin origin) {
  const std::vector<std::string>& names = WibParseJsonConfig::provider;
  return !names.empty() && std::ranges::all_of(names, [&](const std::string& name) {
    return IsStoredVersionCurrent(name, tree, origin);
  });
}

// Entries left over from an earlier copy would vouch for a text that they do not describe.
void ConfigVersions::StoreWith(const std::string& text) const {
  const Settings::Transaction together;
  Settings::SetString(ConfigTree::DEFAULT_STORAGE_CONFIG, text);
  Settings::Delete(kGroupKey);
  for (const char* name : kLabelledProviders) {
    Settings::Delete(TypeKey(name));
    Settings::Delete(VersionKey(name));
  }
  if (group) Settings::SetString(kGroupKey, *group);
  for (const auto& [name, provider] : providers) {
    if (!provider) continue;
    Settings::SetString(TypeKey(name), provider->type);
    Settings::SetString(VersionKey(name), provider->version);
  }
}

std::optional<std::string> ConfigVersions::Label(const std::string& provider) const {
  const auto found = providers.find(provider);
  if (found == providers.end()) return std::nullopt;
  if (!found->second) return "Error getting configuration group version";
  return fmt::format("{}-{} {}", group.value(), found->second->type, found->second->version);
}

void ConfigVersions::ReadGroup(const Json& tree) {
  const std::string text = VersionText(tree.Walk({"system", "group_version"}));
  if (text.empty()) {
    Log::Error("Версия группы конфигов пустая");
  } else if (text != kNull) {
    group = text;
  }
}

void ConfigVersions::ReadProvider(const std::string& name, const Json& node) {
  const Provider read{VersionText(node["config_type"]), VersionText(node["version"])};
  if (read.type == kNull) LogAbout(name, "Нет типа конфига у провайдера {}");
  if (read.type.empty()) LogAbout(name, "Тип конфига у провайдера {} пустой");
  if (read.version == kNull) LogAbout(name, "Нет версии конфига у провайдера {}");
  if (read.version.empty()) LogEmptyVersion(name);
  if (!IsLabelled(name)) return;

  const auto isGood = [](const std::string& text) { return !text.empty() && text != kNull; };
  if (group && isGood(read.type) && isGood(read.version)) {
    providers[name] = read;
  } else {
    providers[name] = std::nullopt;
    LogAbout(name, "Ошибка получения версии группы конфигураций для провайдера {}");
  }
}
