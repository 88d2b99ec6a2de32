/*
 * Turns a path and a provider into a typed value, with a fallback to the current language. The
 * typed readers go through Read, which fetches a node by TryGetRegionalData or PickLanguage and
 * has ParsingCheck convert its text; a std::exception on the way becomes a log line and a
 * parsingFailure. GetRawData routes the provider "tivolan_behaviour" to a list of typed entries
 * and other providers to HuxconfigsHandler. RegionalJson picks an entry by the key from
 * ConfigLanguageParser.
 */
#include "config/adapter/ConfigDataParser.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "config/localization/Localizator.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "kit/configuration/HuxconfigsHandler.h"

namespace ZeltDev::ConfigsAdapter {
namespace {

using Picker = Json (*)(const std::string& path, const std::string& provider);

template <class T>
std::optional<T> Convert(const std::string& text) {
  if constexpr (std::is_same_v<T, bool>) {
    return ParseBool(text);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return text;
  } else {
    return ParseNumber<T>(text);
  }
}

template <class T>
T Read(const std::string& path, const std::string& provider, bool& parsingFailure,
       Picker pick = ConfigDataParser::TryGetRegionalData) {
  T value{};
  // Set before the attempt, so that a throw from `pick` or the conversion leaves it true.
  parsingFailure = true;
  try {
    parsingFailure = !ConfigDataParser::ParsingCheck(pick(path, provider), value);
  } catch (const std::exception& error) {
    ConfigDataParser::CatchMessage(path, provider, error.what());
  }
  return value;
}

// Takes two steps: find the node, then its entry for the language. The default `pick` stops after
// the first step when the node exists.
Json PickLanguage(const std::string& path, const std::string& provider) {
  return ConfigDataParser::RegionalJson(ConfigDataParser::TryGetRegionalData(path, provider));
}

std::runtime_error NoSlashIn(const std::string& path) {
  return std::runtime_error(fmt::format("The path '{}' has no '/'", path));
}

}  // namespace

bool ConfigDataParser::GetBoolElement(const std::string& path, const std::string& provider,
                                      bool& parsingFailure) {
  return Read<bool>(path, provider, parsingFailure);
}

int ConfigDataParser::GetIntElement(const std::string& path, const std::string& provider,
                                    bool& parsingFailure) {
  return Read<int>(path, provider, parsingFailure);
}

float ConfigDataParser::GetFloatElement(const std::string& path, const std::string& provider,
                                        bool& parsingFailure) {
  return Read<float>(path, provider, parsingFailure);
}

std::string ConfigDataParser::GetStringElement(const std::string& path, const std::string& provider,
                                               bool& parsingFailure) {
  // Strips quotes, apostrophes, backslashes and spaces, as the value comes from JSON text.
  // GetLocalizeText strips only the double quotes, so a text keeps its outer spaces.
  return std::string(Trim(Read<std::string>(path, provider, parsingFailure), " '\"\\"));
}

std::string ConfigDataParser::GetLocalizeText(const std::string& path, const std::string& provider,
                                              bool& parsingFailure) {
  return std::string(Trim(Read<std::string>(path, provider, parsingFailure, PickLanguage), "\""));
}

Json ConfigDataParser::GetRawData(const std::string& path, const std::string& provider) {
  return provider == TIVOLAN_PLANTAIN ? GetTivolanData(path) : GetOtherData(path, provider);
}

Json ConfigDataParser::GetOtherData(const std::string& path, const std::string& provider) {
  return HuxconfigsHandler::GetRawData(provider, path);
}

// For "offer/price/usd" this finds the first entry whose type is "offer" and walks "price/usd"
// inside its options.
Json ConfigDataParser::GetTivolanData(const std::string& path) {
  const size_t slash = path.find('/');
  if (slash == std::string::npos) Log::Exception(NoSlashIn(path));
  const std::string type = path.substr(0, slash);
  const std::string inside = slash == std::string::npos ? path : path.substr(slash + 1);

  // Fetched at the first call and kept for the rest of the run, even if what came back is absent,
  // so later calls don't see newer settings. The call goes to GetOtherData, since GetRawData would
  // lead back here.
  static const Json tivolanConfigs = GetOtherData(PATH_TO_TIVOLAN_CONFIGS, TIVOLAN_PLANTAIN);
  const Json entries = tivolanConfigs[TIVOLAN_NAME];
  for (const Json& entry : entries.Elements()) {
    if (entry[TIVOLAN_TYPE] == type) return GetNode(entry[TIVOLAN_OPTIONS], inside);
  }
  return {};
}

Json ConfigDataParser::GetNode(const Json& start, const std::string& path) {
  return start.Walk(Split(path, '/'));
}

Json ConfigDataParser::TryGetRegionalData(const std::string& path, const std::string& provider) {
  Json node = GetRawData(path, provider);
  if (!node.IsAbsent()) return node;

  // With "shop/title" absent, the entry is chosen from "shop" instead. A path with no parent
  // throws, which Read turns into a failure.
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) throw NoSlashIn(path);
  return RegionalJson(GetRawData(path.substr(0, slash), provider));
}

Json ConfigDataParser::RegionalJson(const Json& node) {
  const std::string key = ConfigLanguageParser::GetLangKey();
  // German tries "DE" and then "EN", as it has no alias; Japanese tries "JA" and then "JP", but
  // not "EN". After both comes "default".
  for (const std::string& candidate : {key, TryCheckDuplicateRegions(key)}) {
    if (node[candidate].AsBool()) return node[candidate];
  }
  return node[DEFAULT_REGION];
}

std::string ConfigDataParser::TryCheckDuplicateRegions(std::string_view key) {
  static const std::map<std::string_view, const char*> duplicateRegions = {
      {"ZH", "CN"}, {"CN", "ZH"}, {"KO", "KR"}, {"KR", "KO"}, {"JA", "JP"}, {"JP", "JA"}};
  const auto found = duplicateRegions.find(key);
  return found == duplicateRegions.end() ? DEFAULT_LANG : found->second;
}

// The test goes down through all elements, so one null deep inside makes the whole node unusable.
bool ConfigDataParser::IsUsable(const Json& node) {
  return !node.IsAbsent() && node != "null" && std::ranges::all_of(node.Elements(), IsUsable);
}

template <class T>
bool ConfigDataParser::ParsingCheck(const Json& node, T& value) {
  // Cleared first, so a failed check leaves T{} and no older value.
  value = T{};
  if (!IsUsable(node)) return false;

  const std::string text = node.Text();
  const std::optional<T> converted = Convert<T>(text);
  if (!converted) {
    Log::Error(fmt::format("Ошибка конвертации типа. Сообщение: {:.80} is not a value of this type",
                           text));
    return false;
  }
  value = *converted;
  return true;
}

// The template's body is in this source file, so other files can use only the types instantiated
// here.
template bool ConfigDataParser::ParsingCheck(const Json&, bool&);
template bool ConfigDataParser::ParsingCheck(const Json&, int&);
template bool ConfigDataParser::ParsingCheck(const Json&, float&);
template bool ConfigDataParser::ParsingCheck(const Json&, std::string&);

void ConfigDataParser::CatchMessage(const std::string& path, const std::string& provider,
                                    std::string_view error) {
  Log::Error(
      fmt::format("Не получилось распарсить конфиг с провайдером {} и id {}, пожалуйста проверьте "
                  "путь до конфига и/или его наличие в ZUBСообщение об ошибке: {}",
                  provider, path, error));
}

std::string ConfigLanguageParser::GetLangKey() {
  return TryGetKey(::Localizator::CurrentLanguage());
}

std::string ConfigLanguageParser::TryGetKey(SystemLanguage language) {
  using enum SystemLanguage;
  // A language missing from this table gets "EN". Codes such as "CN" and "KO" have a second
  // spelling in TryCheckDuplicateRegions, so a change here must match that table.
  static const std::map<SystemLanguage, const char*> languages = {
      {German, "DE"},     {Italian, "IT"},  {Spanish, "ES"}, {Portuguese, "PT"}, {French, "FR"},
      {Chinese, "CN"},    {Japanese, "JA"}, {Russian, "RU"}, {Korean, "KO"},     {Arabic, "AR"},
      {Vietnamese, "VI"}, {Turkish, "TR"},  {Czech, "CZ"}};
  const auto found = languages.find(::Localizator::SafeConvertLanguage(language));
  return found == languages.end() ? ConfigDataParser::DEFAULT_LANG : found->second;
}

}  // namespace ZeltDev::ConfigsAdapter
