#pragma once

#include <string>
#include <string_view>

#include "config/prefs/B64X.h"
#include "engine/core/Math.h"

namespace GameDev::Store::PrefsHelper {

/// The player's saved data: text entries of the settings store whose names and values are scrambled
/// with the device's identifier. Every write is saved at once. A read first converts a plain entry
/// of the same name, and fails when the entry is not of the type asked for; see SavedValues.h for
/// reads that go on with the default instead.
class PlayerPrefsHelper {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static bool GetBool(std::string_view key) { return GetInt(key) != 0; }

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  /// Empties the whole settings store, plain entries too.
  static void DeleteAll();

  // Kept as one plain float entry per component.
  static Vec3 GetVector3(const std::string& key, const Vec3& defaultValue = Vec3(0));
  static void SetVector3(const std::string& key, const Vec3& value);
  static Quat GetQuaternion(const std::string& key, const Quat& defaultValue = kNoRotation);
  static void SetQuaternion(const std::string& key, const Quat& value);
};

}  // namespace GameDev::Store::PrefsHelper

/// Statistics and achievements use the same store under their own name.
namespace ZeltDev::Mechanics::Statistics {
using GameDev::Store::PrefsHelper::B64X;
using GameDev::Store::PrefsHelper::PlayerPrefsHelper;
}  // namespace ZeltDev::Mechanics::Statistics

using GameDev::Store::PrefsHelper::PlayerPrefsHelper;
