#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Json.h"
#include "engine/platform/SystemLanguage.h"

namespace ZeltDev::ConfigsAdapter {

/// Reads single values out of the remote configuration, by a "/"-separated path under a provider.
class ConfigDataParser {
 public:
  static constexpr const char* CONFIG = "config";
  static constexpr const char* DEFAULT_LANG = "EN";
  static constexpr const char* DEFAULT_REGION = "default";
  static constexpr const char* TIVOLAN_PLANTAIN = "tivolan_behaviour";
  static constexpr const char* PATH_TO_TIVOLAN_CONFIGS = "content_global_settings";
  static constexpr const char* TIVOLAN_NAME = "items";
  static constexpr const char* TIVOLAN_TYPE = "type";
  static constexpr const char* TIVOLAN_OPTIONS = "options";

  // The typed readers never throw; after a failure their result is of no use.
  static bool GetBoolElement(const std::string& path, const std::string& provider,
                             bool& parsingFailure);
  static int GetIntElement(const std::string& path, const std::string& provider,
                           bool& parsingFailure);
  static float GetFloatElement(const std::string& path, const std::string& provider,
                               bool& parsingFailure);
  static std::string GetStringElement(const std::string& path, const std::string& provider,
                                      bool& parsingFailure);
  /// The path leads to an object with one text per language.
  static std::string GetLocalizeText(const std::string& path, const std::string& provider,
                                     bool& parsingFailure);

  /// The node at the path, or an absent one.
  static Json GetRawData(const std::string& path, const std::string& provider);
  static Json GetOtherData(const std::string& path, const std::string& provider);
  /// The path's first segment is the type of an entry, the rest leads into that entry's options.
  static Json GetTivolanData(const std::string& path);

  /// The node at a path below `start`, or an absent one.
  static Json GetNode(const Json& start, const std::string& path);
  /// The node at the path, or else its parent's entry for the current language.
  static Json TryGetRegionalData(const std::string& path, const std::string& provider);
  /// The entry for the current language, its alias, or "default".
  static Json RegionalJson(const Json& node);
  static std::string TryCheckDuplicateRegions(std::string_view key);

  /// Neither absent nor the text "null", and holding neither.
  static bool IsUsable(const Json& node);

  /// Converts the node's JSON text to bool, int, float or std::string.
  template <class T>
  static bool ParsingCheck(const Json& node, T& value);

  static void CatchMessage(const std::string& path, const std::string& provider,
                           std::string_view error);
};

/// The key under which the configuration holds a language's entries.
class ConfigLanguageParser {
 public:
  static std::string GetLangKey();
  static std::string TryGetKey(SystemLanguage language);
};

}  // namespace ZeltDev::ConfigsAdapter
