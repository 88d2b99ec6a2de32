#include "config/admin/ZubParse.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "kit/configuration/HuxconfigsHandler.h"

namespace {

std::string TrimmedText(const Json& node, const std::string& path, std::string_view trimmed) {
  if (node.GetKind() != Json::Kind::None) return std::string(Trim(node.Text(), trimmed));
  Log::Error("The configuration has nothing to read at '" + path + "'");
  return "";
}

}  // namespace

namespace ZeltDev::Extensions::ZubInspectorParse {

void ZubParseData::InitData() {
  const auto& answer = HuxconfigsHandler::default_storage_config_load;
  if (answer == "" || answer == "error") HuxconfigsHandler::HuxConfigs();
}

void ZubParseData::InitJson(const std::string& path) {
  InitData();
  currentJson = HuxconfigsHandler::GetRawData(PROVIDER, path);
}

Json ZubParseData::GetElementData(const std::string& path) {
  InitJson(path);
  return currentJson;
}

std::string ZubParseData::GetElement(const std::string& path) {
  return TrimmedText(GetElementData(path), path, " '\"");
}

}  // namespace ZeltDev::Extensions::ZubInspectorParse

namespace GameDev::Extensions {

REGISTER_TYPE(ZubParse);

void ZubParse::InitJson(const std::string& path, const std::string& provider) {
  if (HuxconfigsHandler::jsonNode.IsAbsent()) {
    return Log::Error("HuxConfig not inited. Wait. Use HuxconfigsHandler.isInitPlugin");
  }
  currentJson = HuxconfigsHandler::GetRawData(provider, path);
}

Json ZubParse::GetElementData(const std::string& path, const std::string& provider) {
  InitJson(path, provider);
  return currentJson;
}

std::string ZubParse::GetElement(const std::string& path) {
  using ZeltDev::Extensions::ZubInspectorParse::ZubParseData;
  return TrimmedText(GetElementData(path, ZubParseData::PROVIDER), path, " '\"\\");
}

}  // namespace GameDev::Extensions
