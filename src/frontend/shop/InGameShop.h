#pragma once

#include "engine/scene/Component.h"
#include "frontend/shop/BuyableItem.h"
#include "services/coins/Currency.h"

/// Sells items for coins.
class InGameShop final : public Component {
 public:
  void Describe(Fields& field) override { field("coins", coins); }

  /// Refuses an item that is already owned or costs more than the player has.
  bool TryToBuy(BuyableItem& item);

  Event<const BuyableItem&> onItemPurchased;

 private:
  bool PayFor(BuyableItem& item);

  Asset<Currency> coins;
};
