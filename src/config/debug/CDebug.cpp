#include "config/debug/CDebug.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Json.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/AssetFiles.h"
#include "kit/logger/WibLogger.h"

namespace ZeltDev::CDebug {
namespace {

constexpr const char* pathConfig = "CDebug_config";

LogLevel ReadLevel() {
  const std::optional<std::string> text = Resources::Text(pathConfig);
  const Json config = Json::TryParse(text.value_or(""));
  if (config.IsObject()) {
    const Json level = config["LogLevel"];
    const std::optional<int> number = level.IsAbsent() ? 0 : ParseNumber<int>(level.Value());
    if (number) return static_cast<LogLevel>(*number);
  }
  Log::Error(fmt::format("The resource {} is {}", pathConfig, text ? "unreadable" : "missing"));
  return LogLevel::None;
}

bool PassesAll() {
  return CDebug::logLevel() == LogLevel::All || Device::Current().isEditor;
}

bool Passes(LogLevel least) {
  return CDebug::logLevel() >= least || Device::Current().isEditor;
}

const WibLogging::WibLogger& Logger() {
  static const WibLogging::WibLogger wibLogger = WibLogging::WibLogger::GetInstance("");
  return wibLogger;
}

std::string Line(std::string_view logPrefix, std::string_view message) {
  return fmt::format("<color=teal><b>[{}]</b></color> : {}", logPrefix, message);
}

}  // namespace

LogLevel CDebug::logLevel() {
  static const LogLevel logLevelCached = ReadLevel();
  return logLevelCached;
}

void CDebug::Log(std::string_view logPrefix, std::string_view message,
                 const SceneObject* /*context*/) {
  if (PassesAll()) Logger().Log(Line(logPrefix, message));
}

void CDebug::LogWarning(std::string_view logPrefix, std::string_view message,
                        const SceneObject* /*context*/) {
  if (Passes(LogLevel::Warning)) Logger().LogWarning(Line(logPrefix, message));
}

void CDebug::LogError(std::string_view logPrefix, std::string_view message,
                      const SceneObject* /*context*/) {
  if (Passes(LogLevel::Error)) Logger().LogError(Line(logPrefix, message));
}

void CDebug::DrawLine(const Vec3& start, const Vec3& end, const Color& color, float duration,
                      bool depthTest) {
  if (PassesAll()) render::DebugLines::Add(start, end, color, duration, depthTest);
}

void CDebug::DrawRay(const Vec3& start, const Vec3& direction, const Color& color, float duration,
                     bool depthTest) {
  DrawLine(start, start + direction, color, duration, depthTest);
}

}  // namespace ZeltDev::CDebug
