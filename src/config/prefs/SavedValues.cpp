/*
 * Reads saved values without letting a bad entry stop the caller: a failed read is logged and the
 * default is used.
 */
#include "config/prefs/SavedValues.h"

#include <fmt/core.h>

#include "config/prefs/PlayerPrefsHelper.h"
#include "engine/core/Log.h"

namespace Saved {
namespace {

// Two type parameters, because GetString takes a string_view as default but returns a string.
template <class Value, class Default>
Value ReadOrDefault(Value (*read)(std::string_view, Default), std::string_view key,
                    Default defaultValue) {
  try {
    return read(key, defaultValue);
  } catch (const std::exception& error) {
    Log::Exception(error);
    return Value(defaultValue);
  }
}

}  // namespace

int Int(std::string_view key, int defaultValue) {
  return ReadOrDefault(PlayerPrefsHelper::GetInt, key, defaultValue);
}

float Float(std::string_view key, float defaultValue) {
  return ReadOrDefault(PlayerPrefsHelper::GetFloat, key, defaultValue);
}

std::string Text(std::string_view key, std::string_view defaultValue) {
  return ReadOrDefault(PlayerPrefsHelper::GetString, key, defaultValue);
}

bool Bool(std::string_view key) {
  return Int(key) != 0;
}

int Index(std::string_view key, size_t count) {
  return Index(key, Int(key), count);
}

int Index(std::string_view key, int index, size_t count) {
  // Zero passes even when there are no choices, as it is the fallback anyway. With 3 choices, 2 is
  // kept, while 3 and -1 are logged and become 0.
  if (index == 0 || (index > 0 && static_cast<size_t>(index) < count)) return index;
  Log::Error(
      fmt::format("The saved entry '{}' is {}, but there are only {} choices", key, index, count));
  return 0;
}

}  // namespace Saved
