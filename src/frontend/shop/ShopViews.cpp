/*
 * Connects the coin shop to the screen. A pick in the scroller sets the buy button's item and
 * price text; a click hands that item to the shop, whose answer chooses between onBought and
 * onRefused. The lock and the balance follow events, while PriceView writes its text once at the
 * start.
 */
#include "frontend/shop/ShopViews.h"

#include "config/views/ViewBases.h"

REGISTER_TYPE(GameShopBuyButton);
REGISTER_TYPE(BuyableItemView);
REGISTER_TYPE(CurrencyView);

void GameShopBuyButton::Describe(Fields& field) {
  field("button", button);
  field("price", price);
  field("priceView", priceView);
  field("shop", shop);
  field("scroller", scroller);
  field("onBought", onBought);
  field("onRefused", onRefused);
  field.State("item", item);
}

void GameShopBuyButton::OnCreate() {
  Listen(button->onClick, [this] { OnButtonClicked(); });
  Listen(scroller->onChooseSkin, [this](const auto& selected) { ChangeSelectedItem(selected); });
}

void GameShopBuyButton::ChangeSelectedItem(const Asset<BuyableItem>& selected) {
  item = selected;
  SetButtonState();
}

void GameShopBuyButton::SetButtonState() {
  price->SetActive(true);
  priceView->SetText(std::to_string(item->Price()));
}

void GameShopBuyButton::OnButtonClicked() {
  // There is no item until the scroller has reported a choice or the saved state has supplied one;
  // a click before that raises neither event.
  if (item) (shop->TryToBuy(*item) ? onBought : onRefused).Raise();
}

void BuyableItemView::Describe(Fields& field) {
  field("lockedObject", lockedObject);
  field("item", item);
}

void BuyableItemView::OnStart() {
  // The event reports later changes only; the first state of the lock comes from OnEnable.
  Listen(item->OnItemBought, [this](bool bought) { lockedObject->SetActive(!bought); });
}

void CurrencyView::Describe(Fields& field) {
  field("currency", currency);
  field("currencyView", currencyView);
}

std::string CurrencyView::CurrencyTransfer(int value) {
  constexpr int THOUSAND = 1000;
  constexpr int MILLION = 1000000;
  constexpr auto THOUSAND_TEXT = "K";
  constexpr auto MILLION_TEXT = "M";
  // Negative amounts also take this branch and are written in full.
  if (value < THOUSAND) return std::to_string(value);
  // Integer division drops the remainder: 1999 gives "1K" and 999999 gives "999K".
  if (value < MILLION) return std::to_string(value / THOUSAND) + THOUSAND_TEXT;
  return std::to_string(value / MILLION) + MILLION_TEXT;
}

void CurrencyView::OnEnable() {
  // Changes made while the view was disabled were not heard, so the text is brought up to date
  // before listening again.
  Refresh();
  ListenWhileEnabled(currency->onCurrencyAmountChange, [this] { Refresh(); });
}

/// Writes an item's price into the text of its object.
class PriceView final : public AbstractTextView {
  void Describe(Fields& field) override { field("item", item); }
  void OnStart() override { TextView->SetText(std::to_string(item->Price())); }

  Asset<BuyableItem> item;
};
REGISTER_TYPE(PriceView);
