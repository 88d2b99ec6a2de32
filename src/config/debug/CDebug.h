#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

class SceneObject;

namespace ZeltDev::CDebug {

enum class LogLevel { None, Error, Warning, All };

/// The game's diagnostics, filtered by the level in the resource "CDebug_config". In the editor
/// everything passes.
class CDebug {
 public:
  /// Read once per run.
  static LogLevel logLevel();

  // The object that a line is about is accepted, but the log has no place for it.
  static void Log(std::string_view logPrefix, std::string_view message,
                  const SceneObject* context = nullptr);
  static void LogWarning(std::string_view logPrefix, std::string_view message,
                         const SceneObject* context = nullptr);
  static void LogError(std::string_view logPrefix, std::string_view message,
                       const SceneObject* context = nullptr);

  static void DrawLine(const Vec3& start, const Vec3& end, const Color& color = kWhite,
                       float duration = 0, bool depthTest = true);
  static void DrawRay(const Vec3& start, const Vec3& direction, const Color& color = kWhite,
                      float duration = 0, bool depthTest = true);
};

}  // namespace ZeltDev::CDebug

using ZeltDev::CDebug::CDebug;
