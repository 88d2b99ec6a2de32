#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/platform/Json.h"

enum class ConfigOrigin { Server, ShippedFile };

/// The node's JSON text without any double quotes; "null" when it is absent.
std::string VersionText(const Json& node);

/// The group version of one configuration, and the type and version of its labelled providers.
class ConfigVersions {
 public:
  /// Checks the requested providers of a tree and logs each fault. Nothing comes back for an answer
  /// that is unusable; the shipped file is always taken.
  static std::optional<ConfigVersions> Validate(const Json& tree, ConfigOrigin origin);

  /// Those of the stored copy.
  static ConfigVersions Stored();

  /// Whether the stored copy is as good as `tree`, judged by the providers' versions. A copy that
  /// came from the server is better than the shipped file.
  static bool IsStoredCopyCurrent(const Json& tree, ConfigOrigin origin);

  /// Makes `text` the stored copy and these its versions, in one save.
  void StoreWith(const std::string& text) const;

  /// Such as "12-live v3"; none for a provider that was not requested or is not there.
  std::optional<std::string> Label(const std::string& provider) const;

 private:
  struct Provider {
    std::string type;
    std::string version;
  };

  void ReadGroup(const Json& tree);
  void ReadProvider(const std::string& name, const Json& node);

  std::optional<std::string> group;
  /// No value for a provider whose type, version or group is faulty.
  std::map<std::string, std::optional<Provider>> providers;
};
