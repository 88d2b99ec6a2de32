/*
 * Sells an item in two steps: PayFor takes the coins and stores the flag, then TryToBuy tells the
 * listeners.
 */
#include "frontend/shop/InGameShop.h"

#include "config/debug/CDebug.h"
#include "engine/platform/Settings.h"

REGISTER_TYPE(InGameShop);

namespace {

constexpr auto kLogPrefix = "InGameOfferShop";

}  // namespace

bool InGameShop::TryToBuy(BuyableItem& item) {
  if (item.IsBuyed()) {
    CDebug::Log(kLogPrefix, "Предмет был уже куплен");
    return false;
  }
  if (!PayFor(item)) return false;

  CDebug::Log(kLogPrefix, "Предмет был куплен");
  // SetIsBought stores silently, so the event is raised here, after PayFor has returned and its
  // transaction object is gone.
  item.OnItemBought.Raise(true);
  onItemPurchased.Raise(item);
  return true;
}

bool InGameShop::PayFor(BuyableItem& item) {
  // Lives until either return, so it spans both the payment and the flag.
  const Settings::Transaction bothOrNeither;
  if (!coins->TryingToSpendCurrency(item.Price())) return false;
  item.SetIsBought(true);
  return true;
}
