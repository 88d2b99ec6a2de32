#pragma once

#include <string>
#include <vector>

namespace WibConfigsParser {

/// The values of "app_config.json", as WibParseJsonConfig has read them.
struct WibAppParamsInside {
  static constexpr const char* WIB_APP_FILE_NAME = "app_config.json";
  static constexpr const char* WIB_DEFAULT_CONFIG_FILE_NAME = "default_storage_config.json";
  static constexpr const char* ZUB_KEY = "zub";
  static constexpr const char* MAIN_ZUB_DOMAIN_KEY = "main_zub_domain";
  static constexpr const char* RESERVE_ZUB_DOMAIN_KEY = "reserve_zub_domain";
  static constexpr const char* OPTIONS_KEY = "options";
  static constexpr const char* PROVIDER_KEY = "provider";
  static constexpr const char* META_KEY = "meta";
  static constexpr const char* CONFIG_GROUP_ID_KEY = "config_group_id";
  static constexpr const char* BUILD_PARAMS_KEY = "build_params";
  static constexpr const char* BUILD_TYPE_KEY = "build_type";
  static constexpr const char* INNER_ID_KEY = "inner_id";
  static constexpr const char* AVAILABLE_LANGUAGES_KEY = "available_languages";
  static constexpr const char* TIVOLAN_KEY = "tivolan_behaviour";

  struct Options {
    /// The JSON text of the providers to ask the service for, or "error".
    static inline std::string provider;
    static inline std::string meta;
  };

  /// Scheme and host of the configuration service.
  static inline std::string main_zub_domain;
  static inline std::string reserve_zub_domain;
  static inline std::string build_type;
  static inline std::string inner_id;
  static inline std::vector<std::string> availableLanguages;
  /// The whole file was accepted.
  static inline bool _loaded = false;
};

/// A snapshot of the build's parameters for code outside the kit.
struct WibAppParams {
  std::string buildType = WibAppParamsInside::build_type;
  std::string innerID = WibAppParamsInside::inner_id;
  std::vector<std::string> availableLanguages = WibAppParamsInside::availableLanguages;
  bool _loaded = WibAppParamsInside::_loaded;
};

}  // namespace WibConfigsParser
