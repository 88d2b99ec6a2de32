#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/achievements/Comparers.h"
#include "services/statistics/ViewModel.h"

namespace ZeltDev::Mechanics::AchievementsManager {

/// The statistic that a condition watches, with a label for people.
class PropertyContainer {
 public:
  PropertyContainer() = default;
  PropertyContainer(std::string label, Statistics::SerializedProperty* targetProperty)
      : label(std::move(label)), targetProperty(targetProperty) {}

  void Describe(Fields& field) { field("label", label); }

  const std::string& Label() const { return label; }
  /// A record of the condition's view model, or null.
  Statistics::SerializedProperty* TargetProperty() const { return targetProperty; }

 private:
  std::string label = "None";
  Statistics::SerializedProperty* targetProperty = nullptr;
};

/// Compares a statistic with a threshold of the same key and type whenever either changes.
class Condition {
 public:
  static constexpr const char* NameOfTargetViewModel = "targetViewModel";

  void Describe(Fields& field);
  friend void ReadValue(const Node& node, Condition& condition, SceneObject* holder);

  /// The result of the last comparison.
  bool IsPerformed() const { return isPerformed; }
  ComparableOperatorType SelectedComparableOperatorType() const {
    return selectedComparableOperator;
  }

  void CheckCondition();

  /// Watches the statistic that has the threshold's key. Without one the condition never holds.
  void RestoreState();

  std::unique_ptr<BaseComparer> GetComparerFor(Statistics::TypeVariant typeVariant) const;

  // For authoring.
  Condition& BindViewModel(Asset<Statistics::ViewModel> viewModel);
  Condition& UnbindViewModel() { return BindViewModel({}); }
  /// The threshold starts anew, at false or 0.
  Condition& BindViewModelPropertyContainer(const PropertyContainer& propertyContainer);
  Condition& UnbindViewModelPropertyContainer();
  Condition& SelectNextComparableOperatorType();

  /// Raised by every comparison that holds.
  Event<> onPerformed;

 private:
  void Watch(Statistics::SerializedProperty& watched);

  Asset<Statistics::ViewModel> targetViewModel;
  PropertyContainer targetViewModelPropertyContainer;
  /// The threshold.
  std::optional<Statistics::SerializedProperty> targetComparableProperty;
  ComparableOperatorType selectedComparableOperator = ComparableOperatorType::IsEqualTo;
  /// Among the comparer's operators; -1 when it is none of them.
  int selectedComparableOperatorTypeIndex = 0;

  /// Null while no statistic is watched.
  std::unique_ptr<BaseComparer> targetComparer;
  bool isPerformed = false;
  Subscription viewModelLoaded;
  Subscription statisticChanged;
  Subscription thresholdChanged;
};

}  // namespace ZeltDev::Mechanics::AchievementsManager
