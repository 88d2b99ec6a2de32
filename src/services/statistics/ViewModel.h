#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Asset.h"
#include "services/statistics/Property.h"

namespace ZeltDev::Mechanics::Statistics {

/// A set of statistics that is shared for the whole run.
class ViewModel final : public DataAsset {
 public:
  /// Keys with their texts.
  using RawData = std::vector<std::pair<std::string, std::string>>;

  void Describe(Fields& field) override;

  /// The first record of that key, or null.
  SerializedProperty* Find(std::string_view key);

  /// Null for an unknown key; fails when the statistic is of another type.
  template <class T>
  Property<T>* GetPropertyBy(std::string_view key) {
    const SerializedProperty* record = Find(key);
    if (!record) return nullptr;
    auto* property = dynamic_cast<Property<T>*>(&record->TargetTypedProperty());
    if (!property) FailOnOtherType(*record);
    return property;
  }
  Property<bool>* GetBoolean(std::string_view key) { return GetPropertyBy<bool>(key); }
  Property<int>* GetInteger(std::string_view key) { return GetPropertyBy<int>(key); }
  Property<float>* GetFloat(std::string_view key) { return GetPropertyBy<float>(key); }

  /// In list order; fails when a key is repeated.
  RawData GetRawData() const;

  /// A text that is no value of its record's type is logged and skipped.
  void SetRawData(const RawData& rawData);

  Event<> onDeserialized;

 private:
  void OnLoad() override { onDeserialized.Raise(); }

  [[noreturn]] static void FailOnOtherType(const SerializedProperty& record);

  std::vector<SerializedProperty> serializedProperties;
};

}  // namespace ZeltDev::Mechanics::Statistics
