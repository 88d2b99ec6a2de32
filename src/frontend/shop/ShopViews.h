#pragma once

#include <string>

#include "engine/scene/BoundEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/customization/ChoiceSavers.h"
#include "frontend/shop/InGameShop.h"

/// Shows the price of a picker's current item, and buys that item on a click.
class GameShopBuyButton final : public Component {
 public:
  void Describe(Fields& field) override;

 private:
  void OnCreate() override;
  void ChangeSelectedItem(const Asset<BuyableItem>& selected);
  void SetButtonState();
  void OnButtonClicked();

  Ref<ui::Button> button;
  Ref<SceneObject> price;
  Ref<ui::Text> priceView;
  Ref<InGameShop> shop;
  Ref<ChooseSkin> scroller;
  /// For the scene's answer to a click: a sound, a message.
  BoundEvent<> onBought;
  BoundEvent<> onRefused;

  Asset<BuyableItem> item;
};

/// Shows a lock for as long as an item is not owned.
class BuyableItemView final : public Component {
 public:
  void Describe(Fields& field) override;

 private:
  void OnEnable() override { lockedObject->SetActive(!item->IsBuyed()); }
  void OnStart() override;

  Ref<SceneObject> lockedObject;
  Asset<BuyableItem> item;
};

/// Shows the coin balance in short form and follows its changes.
class CurrencyView final : public Component {
 public:
  void Describe(Fields& field) override;

  /// "999", "1K", "2M"; the rest is cut off.
  static std::string CurrencyTransfer(int value);

 private:
  void OnEnable() override;
  void Refresh() { currencyView->SetText(CurrencyTransfer(currency->GetCurrency())); }

  Asset<Currency> currency;
  Ref<ui::Text> currencyView;
};
