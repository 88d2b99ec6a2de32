/*
 * Compares two statistics of one type by an operator that must be in the list for that type. Both
 * lists are static, so the spans handed out stay valid.
 */
#include "services/achievements/Comparers.h"

#include <algorithm>

namespace ZeltDev::Mechanics::AchievementsManager {
namespace {

using enum ComparableOperatorType;

constexpr std::array kEqualityOperators{IsEqualTo, IsNotEqualTo};
constexpr std::array kAllOperators{IsEqualTo, IsNotEqualTo, IsHigherThan, IsLowerThan};

template <class T>
bool AreEqual(T a, T b) {
  return a == b;
}

// Preferred to the template for floats, as a plain function wins an equal match. The ordering
// operators stay exact, so 1.0000001 is both equal to and higher than 1.
bool AreEqual(float a, float b) {
  return NearlyEqual(a, b);
}

}  // namespace

bool BaseComparer::TrySetComparableOperatorType(ComparableOperatorType newComparableOperator) {
  // A new bool comparer asked for IsHigherThan therefore stays at IsEqualTo.
  if (std::ranges::count(AvailableComparableOperatorTypes(), newComparableOperator) == 0) {
    return false;
  }
  selected = newComparableOperator;
  return true;
}

template <class T>
std::span<const ComparableOperatorType> Comparer<T>::AvailableComparableOperatorTypes() const {
  if (std::is_same_v<T, bool>) return kEqualityOperators;
  return kAllOperators;
}

template <class T>
bool Comparer<T>::Compare(const Statistics::IGenericProperty& lhs,
                          const Statistics::IGenericProperty& rhs) const {
  // Both sides must hold a T: a cast to a reference throws std::bad_cast otherwise.
  const T left = dynamic_cast<const Statistics::Property<T>&>(lhs).Value();
  const T right = dynamic_cast<const Statistics::Property<T>&>(rhs).Value();
  switch (SelectedComparableOperatorType()) {
    case IsEqualTo:
      return AreEqual(left, right);
    case IsNotEqualTo:
      return !AreEqual(left, right);
    case IsHigherThan:
      return left > right;
    case IsLowerThan:
      return left < right;
  }
  return false;
}

// The member templates are defined in this source file, so a further type needs its own line here.
template class Comparer<bool>;
template class Comparer<int>;
template class Comparer<float>;

}  // namespace ZeltDev::Mechanics::AchievementsManager
