/*
 * Buys items with coins and checks the balance, the lock, the texts and what stays stored. The
 * views follow the currency and the item by themselves, so a test changes the coins or calls Buy
 * and then reads the widgets. One test kills a child process in the middle of a purchase to see
 * what was saved.
 */
#include <csignal>

#include "engine/platform/Settings.h"
#include "frontend/shop/ShopViews.h"
#include "support/WidgetTest.h"

using testing::ElementsAre;

namespace {

class ShopTest : public WidgetTest {
 protected:
  ShopTest() {
    assets.Write("data/test.yaml", R"(
hat: {BuyableItem: {itemType: hat, itemName: Hat, priceConfig: {PriceValue: {price: 100}}}}
free: {BuyableItem: {itemType: free}})");
    LoadWidgets(R"(
- name: Shop
  components:
    InGameShop: {coins: coins/coins}
    BuyableItemView: {item: test/hat, lockedObject: Lock}
    CurrencyView: {currency: coins/coins, currencyView: Coins}
  children:
    - {name: Lock}
    - {name: Coins, components: {Text: ~}}
    - {name: Price, components: {Text: ~, PriceView: {item: test/hat}}})");
  }

  static bool Buy(const std::string& item) {
    return Get<InGameShop>("//Shop").TryToBuy(*Asset<BuyableItem>::Load(item));
  }

  static Currency& Coins() { return *Asset<Currency>::Load("coins/coins"); }
};

TEST_F(ShopTest, AnItemIsSoldOnceAndOnlyForItsFullPrice) {
  std::vector<std::string> sold;
  const Subscription listening = Get<InGameShop>("//Shop").onItemPurchased.Subscribe(
      [&](const BuyableItem& item) { sold.push_back(item.ItemName()); });
  EXPECT_EQ(Get<ui::Text>("//Price").GetText(), "100");

  // One coin short of the price of 100: the refusal must leave both the coins and the lock as they
  // were.
  Coins().AddCurrency(99);
  EXPECT_FALSE(Buy("test/hat"));
  EXPECT_TRUE(ObjectAt("//Lock").IsActive());
  EXPECT_EQ(Get<ui::Text>("//Coins").GetText(), "99");

  Coins().AddCurrency(1);
  EXPECT_TRUE(Buy("test/hat"));
  EXPECT_FALSE(ObjectAt("//Lock").IsActive());
  EXPECT_EQ(Get<ui::Text>("//Coins").GetText(), "0");

  Coins().AddCurrency(500);
  EXPECT_FALSE(Buy("test/hat"));
  // This item has no price set, which leads to a refusal and not to a gift.
  EXPECT_FALSE(Buy("test/free"));
  EXPECT_EQ(Coins().GetCurrency(), 500);
  EXPECT_THAT(sold, ElementsAre("Hat"));
}

TEST_F(ShopTest, AKillInTheMiddleOfAPurchaseCostsNoCoins) {
  Coins().AddCurrency(100);
  // The death test runs its block in a child process that opens the settings itself, so they are
  // closed here first and opened again afterwards.
  Settings::Close();
  // The signal comes while Buy changes the coins, and Keep holds the subscription beyond its own
  // statement. SIGKILL cannot be caught, so no clean-up gets to write anything.
  EXPECT_EXIT(
      {
        Settings::Open(data.Path());
        Coins().onCurrencyAmountChange.Subscribe([] { (void)std::raise(SIGKILL); }).Keep();
        Buy("test/hat");
      },
      testing::KilledBySignal(SIGKILL), "");

  Settings::Open(data.Path());
  EXPECT_EQ(Coins().GetCurrency(), 100);
  EXPECT_FALSE(Asset<BuyableItem>::Load("test/hat")->IsBuyed());
}

TEST(CurrencyViewTest, BalancesAreShortenedWithoutRounding) {
  // Thousands and millions are cut off: 999999 gives 999K, not 1M. The negative amount stays in
  // full.
  const std::pair<int, const char*> cases[] = {{-4200, "-4200"}, {999, "999"},     {1000, "1K"},
                                               {1999, "1K"},     {999999, "999K"}, {1000000, "1M"},
                                               {2500000, "2M"}};
  for (const auto& [coins, text] : cases) EXPECT_EQ(CurrencyView::CurrencyTransfer(coins), text);
}

}  // namespace
