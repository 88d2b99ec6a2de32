/*
 * Reads and writes saved values as scrambled text. Numbers are turned into text and pass through
 * SetString and ReadText, which scramble names and values alike; vectors and rotations bypass this
 * and go to the settings store directly.
 */
#include "config/prefs/PlayerPrefsHelper.h"

#include <fmt/core.h>

#include <optional>
#include <stdexcept>

#include "engine/platform/Culture.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"

namespace GameDev::Store::PrefsHelper {
namespace {

// The same text gives the same result while the identifier stays the same, which is what lets an
// entry be found again by its scrambled name.
std::string Scrambled(std::string_view text) {
  return B64X::Encrypt(text, Device::Current().id);
}

[[noreturn]] void FailToRead(std::string_view key, std::string_view reason) {
  throw std::runtime_error(fmt::format("The saved entry '{}' is unreadable: {}", key, reason));
}

/// `readPlain` gives the text form of a plain entry, which replaces the scrambled one.
std::string ReadText(std::string_view key, std::string_view defaultText,
                     std::string (*readPlain)(std::string_view)) {
  if (Settings::Has(key)) {
    const Settings::Transaction migration;
    // The scrambled copy is written before the plain entry goes, and is what the read below then
    // finds.
    PlayerPrefsHelper::SetString(key, readPlain(key));
    Settings::Delete(key);
  }
  try {
    // The default is scrambled too, because Decrypt runs on whichever of the two comes back.
    return B64X::Decrypt(Settings::GetString(Scrambled(key), Scrambled(defaultText)),
                         Device::Current().id);
  } catch (const std::exception& error) {
    FailToRead(key, error.what());
  }
}

}  // namespace

int PlayerPrefsHelper::GetInt(std::string_view key, int defaultValue) {
  // The default makes the same trip as text, 5 to "5" and back.
  const std::optional<int> value =
      Culture::ParseInt(ReadText(key, Culture::IntText(defaultValue), [](std::string_view plain) {
        return Culture::IntText(Settings::GetInt(plain));
      }));
  if (!value) FailToRead(key, "it is not a whole number");
  return *value;
}

float PlayerPrefsHelper::GetFloat(std::string_view key, float defaultValue) {
  const std::optional<float> value = Culture::ParseFloat(ReadText(
      key, Culture::FloatText(defaultValue),
      [](std::string_view plain) { return Culture::FloatText(Settings::GetFloat(plain)); }));
  if (!value) FailToRead(key, "it is not a number");
  return *value;
}

std::string PlayerPrefsHelper::GetString(std::string_view key, std::string_view defaultValue) {
  return ReadText(key, defaultValue,
                  [](std::string_view plain) { return Settings::GetString(plain); });
}

void PlayerPrefsHelper::SetInt(std::string_view key, int value) {
  SetString(key, Culture::IntText(value));
}

void PlayerPrefsHelper::SetFloat(std::string_view key, float value) {
  SetString(key, Culture::FloatText(value));
}

void PlayerPrefsHelper::SetString(std::string_view key, std::string_view value) {
  Settings::SetString(Scrambled(key), Scrambled(value));
  Settings::Save();
}

bool PlayerPrefsHelper::HasKey(std::string_view key) {
  // Both forms count, since a plain entry is converted only when it is read.
  return Settings::Has(key) || Settings::Has(Scrambled(key));
}

void PlayerPrefsHelper::DeleteKey(std::string_view key) {
  // Both forms must go; a plain one left behind would be converted and come back at the next read.
  Settings::Delete(key);
  Settings::Delete(Scrambled(key));
  Settings::Save();
}

void PlayerPrefsHelper::DeleteAll() {
  Settings::DeleteAll();
  Settings::Save();
}

Vec3 PlayerPrefsHelper::GetVector3(const std::string& key, const Vec3& defaultValue) {
  // Each component falls back on its own. The entries of "spawn" are "spawn.x", "spawn.y" and
  // "spawn.z", so HasKey and DeleteKey do not reach them through "spawn".
  return {Settings::GetFloat(key + ".x", defaultValue.x),
          Settings::GetFloat(key + ".y", defaultValue.y),
          Settings::GetFloat(key + ".z", defaultValue.z)};
}

void PlayerPrefsHelper::SetVector3(const std::string& key, const Vec3& value) {
  Settings::SetFloat(key + ".x", value.x);
  Settings::SetFloat(key + ".y", value.y);
  Settings::SetFloat(key + ".z", value.z);
  Settings::Save();
}

Quat PlayerPrefsHelper::GetQuaternion(const std::string& key, const Quat& defaultValue) {
  // Shares the x, y and z entries with GetVector3, so a vector and a rotation must not use the
  // same key.
  return {Settings::GetFloat(key + ".w", defaultValue.w),
          GetVector3(key, {defaultValue.x, defaultValue.y, defaultValue.z})};
}

void PlayerPrefsHelper::SetQuaternion(const std::string& key, const Quat& value) {
  // Written first, because the save at the end of SetVector3 covers it too.
  Settings::SetFloat(key + ".w", value.w);
  SetVector3(key, {value.x, value.y, value.z});
}

}  // namespace GameDev::Store::PrefsHelper
