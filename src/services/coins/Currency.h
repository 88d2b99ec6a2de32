#pragma once

#include <string>

#include "engine/scene/Asset.h"

/// The coins. The count lives in the preference store and stops at the limits of an int.
class Currency final : public DataAsset {
 public:
  void Describe(Fields& field) override;

  int GetCurrency() const;

  /// A negative value may take the count below 0.
  void AddCurrency(int value);

  /// False, with nothing changed, when the count is less than `price`.
  bool TryingToSpendCurrency(int price);

  /// Raised after every write, also one of the same count.
  Event<> onCurrencyAmountChange;

 private:
  void Store(std::int64_t count);

  std::string currencyKey = "player_coins";
};
