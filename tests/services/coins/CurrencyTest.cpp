/*
 * Checks spending, saving and notification of the coin asset, and that its count stops at the
 * limits of int.
 */
#include <climits>

#include "config/prefs/PlayerPrefsHelper.h"
#include "services/coins/Currency.h"
#include "support/SceneTest.h"

namespace {

class Coins : public SceneTest {
 protected:
  const Asset<Currency> coins = Asset<Currency>::Load("coins/coins");
};

TEST_F(Coins, OnlyWhatIsThereCanBeSpentAndListenersSeeTheNewCount) {
  std::vector<int> seen;
  const Subscription watching =
      coins->onCurrencyAmountChange.Subscribe([&] { seen.push_back(coins->GetCurrency()); });

  EXPECT_FALSE(coins->TryingToSpendCurrency(1));
  EXPECT_TRUE(coins->TryingToSpendCurrency(0));
  coins->AddCurrency(50);
  EXPECT_FALSE(coins->TryingToSpendCurrency(51));
  EXPECT_EQ(PlayerPrefsHelper::GetInt("player_coins"), 50);
  EXPECT_TRUE(coins->TryingToSpendCurrency(50));
  // Spending 0 succeeds and notifies, hence the leading 0; the two refused attempts leave no
  // entry.
  EXPECT_THAT(seen, testing::ElementsAre(0, 50, 0));
}

TEST_F(Coins, TheCountNeverWrapsRound) {
  coins->AddCurrency(INT_MAX - 1);
  coins->AddCurrency(5);
  EXPECT_EQ(coins->GetCurrency(), INT_MAX);
  // Spending -5 amounts to adding 5, and must stop at the upper limit as well.
  EXPECT_TRUE(coins->TryingToSpendCurrency(-5));
  EXPECT_EQ(coins->GetCurrency(), INT_MAX);

  // The count goes from INT_MAX to -1, then to INT_MIN, and the third round tries to pass below
  // it.
  for (int i = 0; i < 3; ++i) coins->AddCurrency(INT_MIN);
  EXPECT_FALSE(coins->TryingToSpendCurrency(1));
  EXPECT_EQ(coins->GetCurrency(), INT_MIN);
}

}  // namespace
