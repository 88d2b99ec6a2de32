#pragma once

#include <string>
#include <utility>

namespace ZeltDev::Targeting {

class GetDeviceRegion {
 public:
  /// The country of Java's default locale, such as "DE"; may be empty. Fails when Java does.
  static std::string GetCountryCode();
};

/// A locale that is always the United States.
class VoskLocale {
 public:
  static constexpr const char* US_LOCALE_KEY = "US";

  static std::string _getLocale() { return US_LOCALE_KEY; }
  static std::string GetCountryCode() {
    isLocaleSet = true;
    return country_code;
  }

  static inline bool isLocaleSet = false;
  static inline std::string country_code = US_LOCALE_KEY;
};

/// Tells an editor to hide a field while another one is set; the game never reads it.
struct HideInInspectorIf {
  std::string FieldNameToCheck;
  bool HideInInspector = true;
};

struct ShowInInspectorIf : HideInInspectorIf {
  explicit ShowInInspectorIf(std::string fieldName)
      : HideInInspectorIf{std::move(fieldName), false} {}
};

}  // namespace ZeltDev::Targeting
