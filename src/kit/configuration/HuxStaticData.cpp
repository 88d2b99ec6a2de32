#include "kit/configuration/HuxStaticData.h"

#include <fmt/core.h>

#include "engine/platform/Device.h"
#include "engine/platform/Json.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Uuid.h"
#include "kit/configuration/WibAppParams.h"
#include "kit/startup/MavoResourcesManager.h"

namespace HuxStaticData {
namespace {

using Params = WibConfigsParser::WibAppParamsInside;

constexpr std::string_view kVersionKey = "vers_app";
constexpr std::string_view kUniqueIdKey = "uniqueID";

bool StoreVersionIfNew() {
  const std::string& version = Device::Current().appVersion;
  if (Settings::Has(kVersionKey) && Settings::GetString(kVersionKey) == version) return false;
  Settings::SetString(kVersionKey, version);
  Settings::Save();
  return true;
}

std::string Quoted(std::string_view text) {
  return Json::String(std::string(text)).Text();
}

}  // namespace

bool UpdateVersionApp() {
  static const bool update_version = StoreVersionIfNew();
  return update_version;
}

std::string GetMod() {
  return Params::build_type == "release" ? "live" : "test";
}

std::string GetUniqueID() {
  if (!Settings::Has(kUniqueIdKey)) {
    Settings::SetString(kUniqueIdKey, Uuid::Generate().Text());
    Settings::Save();
  }
  return Settings::GetString(kUniqueIdKey);
}

std::string RequestUrl() {
  return Params::main_zub_domain + url_zub;
}

// The blanks are part of the format that the service has always been sent.
std::string RequestBody(const std::string& mod, const std::string& uniqueId) {
  return fmt::format(
      R"({{"app":{{"inner_id":{},"tech_version":1,"version_sdk": {},"mode": {},"version_name": {}}},)"
      R"("device":{{"device_id": {}}},"request":{}}})",
      Quoted(Params::inner_id), Quoted(CustomCode::MavoResourcesManager::version), Quoted(mod),
      Quoted(Device::Current().appVersion), Quoted(uniqueId), Params::Options::provider);
}

}  // namespace HuxStaticData
