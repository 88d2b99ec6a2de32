#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/Json.h"
#include "engine/scene/Component.h"

/// Asks the configuration service once per run, and holds the configuration in force: the answer,
/// the stored copy of an earlier one, or the shipped default.
class HuxconfigsHandler final : public Component {
 public:
  static constexpr std::string_view version = "1.4.2";

  static inline Ref<HuxconfigsHandler> Instance;
  /// A configuration is held; it is not replaced afterwards.
  static inline bool isInit = false;
  static inline Event<> EndInit;

  /// "live" or "test".
  static inline std::string mod;
  static inline std::string UID;
  /// The server gave an answer that was not refused.
  static inline bool internet = false;
  /// The stored copy is the one in force.
  static inline bool validate_version_config = false;

  /// The configuration in force: one object per provider, with its settings under "config".
  static inline Json jsonNode;
  static inline std::string default_storage_config;
  /// The body of the server's answer, when one came.
  static inline std::optional<std::string> default_storage_config_load;
  /// A string node with the JSON text of the answer's "appmedia"."children".
  static inline Json appmediaJson;

  static inline std::optional<std::string> Config_version_tivolan_behaviour;
  static inline std::optional<std::string> Config_version_offers;
  static inline std::optional<std::string> Config_version_balance;

  /// Runs `callback` once a configuration is held: at once when it already is. The callback may
  /// outlive its owner, so it should hold values and Refs only.
  static void isInitPlugin(std::function<void()> callback);

  /// Posts `options` to `url`, then chooses and applies the configuration.
  static void GetConfigs(const std::string& url, const std::string& options);

  /// Obsolete: logs an error and does nothing else.
  static void HuxConfigs();

  /// The node at a "/"-separated path below the provider's "config"; absent when the path breaks.
  static Json GetRawData(const std::string& provider, const std::string& param);

  // Each of these logs an error when the path is absent or its text does not convert.
  static std::string GetParamToString(const std::string& provider, const std::string& param);
  static int GetParamToInt(const std::string& provider, const std::string& param);
  static float GetParamToFloat(const std::string& provider, const std::string& param);
  static bool GetParamBool(const std::string& provider, const std::string& param);
  static Json GetParamToObject(const std::string& provider, const std::string& param);
  /// `param` is a single key.
  static Json GetParamJSONArray(const std::string& provider, const std::string& param);

  void Describe(Fields& field) override;

 private:
  void OnCreate() override;
};
