#pragma once

#include <string>

#include "engine/platform/Json.h"
#include "engine/scene/Asset.h"

namespace ZeltDev::ConfigsAdapter::Extensions::Targeting {

/// Asks one platform for the device's region.
class AbstractRegionModule : public DataAsset {
 public:
  static constexpr const char* DEFAULT = "EN";

  void Describe(Fields& field) override { field.State("currentRegion", currentRegion); }

  /// Kept once it is known; "EN" when asking fails.
  std::string GetRegion();

  /// Whether the game runs on this module's platform.
  virtual bool IsAccessible() const = 0;

 protected:
  virtual void SetCurrentRegion() = 0;

  std::string currentRegion;

 private:
  void CheckDublicateRegions();
};

}  // namespace ZeltDev::ConfigsAdapter::Extensions::Targeting

namespace ZeltDev::ConfigsAdapter::Extensions::TargetingZub {

class RegionalJsonParser {
 public:
  static constexpr const char* DEFAULT = "default";

  /// The region's member, else "default", else no node.
  static Json GetRegionalJson(const Json& node, const std::string& region);
};

}  // namespace ZeltDev::ConfigsAdapter::Extensions::TargetingZub
