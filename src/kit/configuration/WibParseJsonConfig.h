#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Json.h"
#include "engine/scene/Component.h"

namespace WibConfigsParser {

/// Reads the two shipped configuration files. A fault in either is logged and ends the run.
class WibParseJsonConfig final : public Component {
 public:
  static constexpr std::string_view version = "1.2.0";
  static constexpr const char* WIBCONFIGSPARSER = "WibConfigsParser";

  static inline Ref<WibParseJsonConfig> Instance;
  static inline bool DebugMode = false;
  static inline bool appInfoError = false;
  static inline bool defaultInfoError = false;
  /// "app_config.json" has been accepted.
  static inline bool isInit = false;
  static inline Event<> Init;

  /// The files' texts.
  static inline std::string app_config;
  static inline std::string default_storage_config;
  static inline Json JsonDefaultConfig;
  /// The names of the providers to request.
  static inline std::vector<std::string> provider;

  /// Runs `callback` once "app_config.json" has been accepted: at once when it already is.
  static void IsParseEnd(std::function<void()> callback);

  void Describe(Fields& field) override;

 private:
  void OnCreate() override;
};

}  // namespace WibConfigsParser
