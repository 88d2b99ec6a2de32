/*
 * Keeps the bought flag of an item as a boolean preference under BUYED_KEY followed by the item's
 * type, so items with the same itemType share one flag.
 */
#include "frontend/shop/BuyableItem.h"

#include "config/prefs/PlayerPrefsHelper.h"
#include "config/prefs/SavedValues.h"

REGISTER_TYPE(PriceConfig);
REGISTER_TYPE(PriceValue);
REGISTER_TYPE(BuyableItem);

void AbstractBuyableItem::Describe(Fields& field) {
  field("itemType", itemType);
}

bool AbstractBuyableItem::GetIsBought() const {
  return Saved::Bool(BUYED_KEY + itemType);
}

void AbstractBuyableItem::SetIsBought(bool value) {
  PlayerPrefsHelper::SetBool(BUYED_KEY + itemType, value);
}

void AbstractBuyableItem::SetIsBuyed(bool value) {
  // An unchanged flag is neither written nor announced. The comparison ignores the price, so a
  // free item can still gain the flag.
  if (value == GetIsBought()) return;
  SetIsBought(value);
  OnItemBought.Raise(value);
}

void BuyableItem::Describe(Fields& field) {
  AbstractBuyableItem::Describe(field);
  field("priceConfig", priceConfig);
  field("itemName", itemName);
}
