/*
 * Keeps a coin count in the preference store alone, with no copy in memory, so each read sees the
 * last write. Both ways of changing it go through Store, which limits the count and raises the
 * event.
 */
#include "services/coins/Currency.h"

#include <algorithm>
#include <climits>

#include "config/prefs/PlayerPrefsHelper.h"
#include "config/prefs/SavedValues.h"

REGISTER_TYPE(Currency);

void Currency::Describe(Fields& field) {
  field("currencyKey", currencyKey);
  field.State("coins", GetCurrency());
}

int Currency::GetCurrency() const {
  return Saved::Int(currencyKey);
}

void Currency::AddCurrency(int value) {
  // Added in 64 bits: 2147483647 + 1 would overflow an int, but here reaches Store intact and is
  // cut back to 2147483647.
  Store(std::int64_t{GetCurrency()} + value);
}

bool Currency::TryingToSpendCurrency(int price) {
  const std::int64_t rest = std::int64_t{GetCurrency()} - price;
  if (rest < 0) return false;
  Store(rest);
  return true;
}

void Currency::Store(std::int64_t count) {
  PlayerPrefsHelper::SetInt(currencyKey,
                            static_cast<int>(std::clamp<std::int64_t>(count, INT_MIN, INT_MAX)));
  onCurrencyAmountChange.Raise();
}
