/*
 * Finds statistics by key and copies their texts out and in for saving. Restoring goes through
 * SetValue, so a text that differs from the present one notifies the listeners, while an equal one
 * stays silent.
 */
#include "services/statistics/ViewModel.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace ZeltDev::Mechanics::Statistics {

REGISTER_TYPE(ViewModel);

void ViewModel::Describe(Fields& field) {
  field("serializedProperties", serializedProperties);
}

SerializedProperty* ViewModel::Find(std::string_view key) {
  // The result points into the list, so it must not be kept across a change of that list.
  const auto found = std::ranges::find(serializedProperties, key, &SerializedProperty::Key);
  return found == serializedProperties.end() ? nullptr : &*found;
}

ViewModel::RawData ViewModel::GetRawData() const {
  RawData rawData;
  for (const SerializedProperty& record : serializedProperties) {
    // A repeated key is refused because Find would reach just the first record, and a store by key
    // would keep one text for both.
    if (std::ranges::count(rawData, record.Key(), &RawData::value_type::first) > 0) {
      throw std::invalid_argument(fmt::format("'{}' repeats the key '{}'", Path(), record.Key()));
    }
    rawData.emplace_back(record.Key(), record.Value());
  }
  return rawData;
}

void ViewModel::SetRawData(const RawData& rawData) {
  for (const auto& [key, text] : rawData) {
    SerializedProperty* record = Find(key);
    if (!record) continue;
    // Checked before the text is set, since the typed view would throw on it. One bad text does
    // not stop the remaining ones.
    if (record->Accepts(text)) {
      record->SetValue(text);
    } else {
      Log::Error(fmt::format("The stored statistic '{}' is no {} and is ignored", key,
                             EnumName(record->Type())));
    }
  }
}

void ViewModel::FailOnOtherType(const SerializedProperty& record) {
  throw std::invalid_argument(
      fmt::format("The statistic '{}' is of the type {}", record.Key(), EnumName(record.Type())));
}

}  // namespace ZeltDev::Mechanics::Statistics
