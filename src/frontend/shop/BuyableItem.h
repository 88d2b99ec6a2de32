#pragma once

#include <string>

#include "config/adapter/ConfigItems.h"
#include "engine/scene/Asset.h"

/// A price in coins.
class AbstractPrice : public DataAsset {
 public:
  virtual int Price() const = 0;
};

/// A price that the remote configuration may change.
class PriceConfig final : public AbstractPrice {
 public:
  void Describe(Fields& field) override { field("priceConfig", priceConfig); }
  int Price() const override { return priceConfig->ValueConfig(); }

 private:
  Asset<AdapterConfigInteger> priceConfig;
};

/// A fixed price.
class PriceValue final : public AbstractPrice {
 public:
  void Describe(Fields& field) override { field("price", price); }
  int Price() const override { return price; }

 private:
  int price = 0;
};

/// Something that is bought once; the preference store remembers that it was.
class AbstractBuyableItem : public DataAsset {
 public:
  static constexpr auto BUYED_KEY = "item_buyed_";
  static constexpr int FREE_VALUE = 0;

  void Describe(Fields& field) override;
  virtual int Price() const = 0;

  /// The stored flag alone.
  bool GetIsBought() const;
  void SetIsBought(bool value);

  /// Whether the player owns it: it is free or has been bought.
  bool IsBuyed() const { return Price() == FREE_VALUE || GetIsBought(); }
  /// Stores and announces a change of the flag.
  void SetIsBuyed(bool value);

  Event<bool> OnItemBought;

 private:
  std::string itemType;
};

/// An item of the coin shop. One without a price is free.
class BuyableItem final : public AbstractBuyableItem {
 public:
  void Describe(Fields& field) override;

  int Price() const override { return priceConfig ? priceConfig->Price() : FREE_VALUE; }
  const std::string& ItemName() const { return itemName; }

 private:
  Asset<AbstractPrice> priceConfig;
  std::string itemName;
};
