/*
 * Watches one statistic of a view model and reports when it compares as wanted with a threshold.
 * Loading finds the statistic by the threshold's key, while binding takes it from a container;
 * both end in Watch, which makes the comparer, subscribes to both values and checks at once. A
 * comparer exists only while a statistic and a threshold do, so the other methods test it alone.
 */
#include "services/achievements/Condition.h"

#include <algorithm>

namespace ZeltDev::Mechanics::AchievementsManager {

using Statistics::SerializedProperty;
using Statistics::TypeVariant;

void Condition::Describe(Fields& field) {
  field(NameOfTargetViewModel, targetViewModel);
  field("targetViewModelPropertyContainer", targetViewModelPropertyContainer);
  field("targetComparableProperty", targetComparableProperty);
  field("selectedComparableOperator", selectedComparableOperator);
  field.State("selectedComparableOperatorTypeIndex", selectedComparableOperatorTypeIndex);
  field.State("IsPerformed", isPerformed);
}

void ReadValue(const Node& node, Condition& condition, SceneObject* holder) {
  Fields::Load(node, holder, [&](Fields& field) { condition.Describe(field); });
  if (!condition.targetViewModel) return;
  // Restores at each later load of the view model as well as right now, so the order in which the
  // two are loaded does not matter. The handler refers to the condition, which must stay at its
  // address while subscribed.
  condition.viewModelLoaded = condition.targetViewModel->onDeserialized.Subscribe(
      [&condition] { condition.RestoreState(); });
  condition.RestoreState();
}

void Condition::CheckCondition() {
  if (!targetComparer) return;
  const SerializedProperty& watched = *targetViewModelPropertyContainer.TargetProperty();
  isPerformed = targetComparer->Compare(watched.TargetTypedProperty(),
                                        targetComparableProperty.value().TargetTypedProperty());
  // Raised at each check that passes, not only at the first: with IsHigherThan and a threshold of
  // 10, the values 11 and then 12 raise it twice.
  if (isPerformed) onPerformed.Raise();
}

void Condition::RestoreState() {
  SerializedProperty* watched = targetViewModel && targetComparableProperty
                                    ? targetViewModel->Find(targetComparableProperty->Key())
                                    : nullptr;
  // Keeps the label but replaces the pointer, which is looked up anew because loading may have
  // changed the view model's properties.
  targetViewModelPropertyContainer = {targetViewModelPropertyContainer.Label(), watched};
  targetComparer.reset();
  if (watched) Watch(*watched);
}

void Condition::Watch(SerializedProperty& watched) {
  targetComparer = GetComparerFor(watched.Type());
  const auto operators = targetComparer->AvailableComparableOperatorTypes();
  const auto selected = std::ranges::find(operators, selectedComparableOperator);
  // The index is -1 if the type lacks the operator. For a flag with IsHigherThan the comparer
  // stays at IsEqualTo, and the next selection moves to index 0, which is IsEqualTo too.
  selectedComparableOperatorTypeIndex =
      selected == operators.end() ? -1 : static_cast<int>(selected - operators.begin());

  const auto check = [this](const std::string&) { CheckCondition(); };
  statisticChanged = watched.onValueChanged.Subscribe(check);
  thresholdChanged = targetComparableProperty.value().onValueChanged.Subscribe(check);
  // Brings isPerformed up to date without waiting for a change, and so may raise onPerformed
  // during the binding itself.
  CheckCondition();
}

std::unique_ptr<BaseComparer> Condition::GetComparerFor(TypeVariant typeVariant) const {
  switch (typeVariant) {
    case TypeVariant::Boolean:
      return std::make_unique<BooleanComparer>(selectedComparableOperator);
    case TypeVariant::Integer:
      return std::make_unique<IntegerComparer>(selectedComparableOperator);
    case TypeVariant::Float:
      return std::make_unique<FloatComparer>(selectedComparableOperator);
  }
  return nullptr;
}

Condition& Condition::BindViewModel(Asset<Statistics::ViewModel> viewModel) {
  // The old statistic belongs to the previous view model, so it is let go before the model is
  // replaced.
  UnbindViewModelPropertyContainer();
  targetViewModel = std::move(viewModel);
  return *this;
}

Condition& Condition::BindViewModelPropertyContainer(const PropertyContainer& propertyContainer) {
  SerializedProperty* watched = propertyContainer.TargetProperty();
  if (!watched) return UnbindViewModelPropertyContainer();
  targetViewModelPropertyContainer = propertyContainer;
  // Makes a new threshold with the statistic's key and type, so a value set on the previous one is
  // lost. RestoreState relies on this key to find the statistic again.
  targetComparableProperty.emplace(watched->Key(), watched->Type());
  Watch(*watched);
  return *this;
}

Condition& Condition::UnbindViewModelPropertyContainer() {
  // Both subscriptions end before the threshold is destroyed. The view model itself stays bound.
  statisticChanged.End();
  thresholdChanged.End();
  targetViewModelPropertyContainer = {};
  targetComparer.reset();
  targetComparableProperty.reset();
  isPerformed = false;
  return *this;
}

Condition& Condition::SelectNextComparableOperatorType() {
  if (!targetComparer) return *this;
  const auto operators = targetComparer->AvailableComparableOperatorTypes();
  int& index = selectedComparableOperatorTypeIndex;
  // Wraps at the end of the type's list: with four operators 3 goes to 0, with the two for flags 1
  // does.
  index = (index + 1) % static_cast<int>(operators.size());
  selectedComparableOperator = operators[index];
  // The field is what gets described and the comparer is what decides, so both must change
  // together before the check.
  targetComparer->TrySetComparableOperatorType(selectedComparableOperator);
  CheckCondition();
  return *this;
}

}  // namespace ZeltDev::Mechanics::AchievementsManager
