#pragma once

#include <string>

/// What the request for the remote configuration is made of.
namespace HuxStaticData {

inline constexpr const char* url_zub = "/api/v2/get-config";

/// Whether the app's version differs from the last run's. The first call stores the new one; later
/// calls repeat its answer.
bool UpdateVersionApp();

/// "live" for a release build, else "test".
std::string GetMod();

/// Made once per installation.
std::string GetUniqueID();

std::string RequestUrl();
std::string RequestBody(const std::string& mod, const std::string& uniqueId);

}  // namespace HuxStaticData
