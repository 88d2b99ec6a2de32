/*
 * Turns the device's country into a region code and hands it on as the result of a configuration
 * condition. On its first run the condition picks the first accessible module, keeps it and asks
 * it for the region; the module caches a non-empty answer. A region code can also pick the
 * matching member of a JSON node, with a default member behind it.
 */
#include "config/targeting/RegionalTargeting.h"

#include <map>

#include "config/adapter/ConfigGroups.h"
#include "config/targeting/CountryTargeting.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"

namespace ZeltDev::ConfigsAdapter {
namespace Extensions::Targeting {

std::string AbstractRegionModule::GetRegion() {
  // An empty answer counts as unknown, so the next call asks the module again.
  if (!currentRegion.empty()) return currentRegion;
  try {
    SetCurrentRegion();
    CheckDublicateRegions();
    Log::Error("Current region - " + currentRegion);
  } catch (const std::exception& error) {
    Log::Error(std::string("Ошибка работы регионального модуля: ") + error.what());
    // Cached like a real answer, so after one failure the platform is not asked again.
    currentRegion = DEFAULT;
  }
  return currentRegion;
}

void AbstractRegionModule::CheckDublicateRegions() {
  // Folds several codes into one: a device in Great Britain gives "GB" and ends as "EN", while
  // "US" has no entry and stays. Configurations must use the right-hand codes.
  static const std::map<std::string, const char*> aliases = {
      {"ZH", "CN"}, {"GB", "EN"}, {"KR", "KO"}, {"JA", "JP"}};
  if (const auto alias = aliases.find(currentRegion); alias != aliases.end()) {
    currentRegion = alias->second;
  }
}

/// Serves wherever the game runs outside the editor, since the Java seam is always there.
class AndroidRegionModule final : public AbstractRegionModule {
  bool IsAccessible() const override { return !Device::Current().isEditor; }
  void SetCurrentRegion() override {
    currentRegion = ZeltDev::Targeting::GetDeviceRegion::GetCountryCode();
  }
};
REGISTER_TYPE(AndroidRegionModule);

class EditorRegionModule final : public AbstractRegionModule {
  bool IsAccessible() const override { return Device::Current().isEditor; }
  // Leaves an empty region empty, which the condition below reports as a failure.
  void SetCurrentRegion() override {}
};
REGISTER_TYPE(EditorRegionModule);

/// The module of a platform that this game is not built for.
class ForeignRegionModule : public AbstractRegionModule {
  // Makes FirstAccessible pass over the module even when it is listed.
  bool IsAccessible() const override { return false; }
  void SetCurrentRegion() override {
    Log::Error("Текущее таргетирование регионов " + Name() +
               ", не соответсвует целевой платформе Zelt!");
  }
};

class IOSRegionModule final : public ForeignRegionModule {};
class MacRegionModule final : public ForeignRegionModule {};
class WindowsRegionModule final : public ForeignRegionModule {};
REGISTER_TYPE(IOSRegionModule);
REGISTER_TYPE(MacRegionModule);
REGISTER_TYPE(WindowsRegionModule);

}  // namespace Extensions::Targeting

Json Extensions::TargetingZub::RegionalJsonParser::GetRegionalJson(const Json& node,
                                                                   const std::string& region) {
  // With members "DE" and "default", region "DE" gives the first and "FR" the second.
  if (!node[region].IsAbsent()) return node[region];
  return node[DEFAULT].IsAbsent() ? Json() : node[DEFAULT];
}

/// Succeeds with the device's region, so that a group's values can be given per country.
class AdapterConfigTargetingCondition final : public AbstractConfigCondition {
 public:
  using Module = Asset<Extensions::Targeting::AbstractRegionModule>;

  struct RegionModules {
    void Describe(Fields& field) {
      field("platform", platform);
      field("regionModule", regionModule);
    }
    /// A label for the reader of the file.
    std::string platform;
    Module regionModule;
  };

  void Describe(Fields& field) override { field("regionModules", regionModules); }

  void Execute(const Success& success, const Failure& failure) override {
    try {
      if (!regionModule) regionModule = FirstAccessible();
      const std::string region = regionModule->GetRegion();
      // A blank region is reported with false, an exception with true after it has been logged.
      if (IsBlank(region)) return failure(false);
      success(region);
    } catch (const std::exception& error) {
      Log::Exception(error);
      failure(true);
    }
  }

 private:
  Module FirstAccessible() const {
    for (const RegionModules& entry : regionModules) {
      // List order decides when several modules are accessible.
      if (entry.regionModule->IsAccessible()) return entry.regionModule;
    }
    // Caught in Execute, which logs it and reports the failure; regionModule stays empty, so the
    // next run searches again.
    throw std::runtime_error("'" + Name() + "' has no region module for this platform");
  }

  std::vector<RegionModules> regionModules;
  Module regionModule;
};
REGISTER_TYPE(AdapterConfigTargetingCondition);

}  // namespace ZeltDev::ConfigsAdapter
