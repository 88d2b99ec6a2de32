#pragma once

#include <span>

#include "services/statistics/Property.h"

namespace ZeltDev::Mechanics::AchievementsManager {

enum class ComparableOperatorType { IsEqualTo, IsNotEqualTo, IsHigherThan, IsLowerThan };

/// Compares two statistics of one type with a selected operator.
class BaseComparer {
 public:
  virtual ~BaseComparer() = default;

  virtual std::span<const ComparableOperatorType> AvailableComparableOperatorTypes() const = 0;
  virtual bool Compare(const Statistics::IGenericProperty& lhs,
                       const Statistics::IGenericProperty& rhs) const = 0;

  ComparableOperatorType SelectedComparableOperatorType() const { return selected; }

  /// False, with the selection unchanged, for an operator that is not available.
  bool TrySetComparableOperatorType(ComparableOperatorType newComparableOperator);

 private:
  ComparableOperatorType selected = ComparableOperatorType::IsEqualTo;
};

/// Flags are only equal or not; floats count as equal to within a millionth.
template <class T>
class Comparer final : public BaseComparer {
 public:
  explicit Comparer(ComparableOperatorType defaultOperator) {
    TrySetComparableOperatorType(defaultOperator);
  }

  std::span<const ComparableOperatorType> AvailableComparableOperatorTypes() const override;
  bool Compare(const Statistics::IGenericProperty& lhs,
               const Statistics::IGenericProperty& rhs) const override;
};

using BooleanComparer = Comparer<bool>;
using IntegerComparer = Comparer<int>;
using FloatComparer = Comparer<float>;

}  // namespace ZeltDev::Mechanics::AchievementsManager
