#include <fmt/core.h>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "services/bonus/BonusItems.h"
#include "services/coins/Currency.h"

namespace ZeltDev::DailyBonusManager {

/// The base of components that act on every grant while they are enabled.
class ConsumableBonusController : public Component {
 public:
  void Describe(Fields& field) override { field("shopData", shopData); }

 protected:
  void OnEnable() override {
    if (shopData) ListenWhileEnabled(shopData->onPurchasedData, [this] { ChangeStatusItem(); });
  }

  virtual void ChangeStatusItem() = 0;

  Asset<GameDev::ShopData::ItemConsumableShop> shopData;
};

/// Shows the amount of a grant.
class ConsumableBonusViewController final : public ConsumableBonusController {
 public:
  void Describe(Fields& field) override {
    ConsumableBonusController::Describe(field);
    field("ConsumableBonusText", ConsumableBonusText);
  }

 private:
  void ChangeStatusItem() override {
    if (!ConsumableBonusText) return;
    ConsumableBonusText->SetText(fmt::format("+{}", shopData->ValueConsumable()));
  }

  Ref<ui::Text> ConsumableBonusText;
};

/// Adds the amount of a grant to the coins.
class ConsumableBonusPayout final : public ConsumableBonusController {
 public:
  void Describe(Fields& field) override {
    ConsumableBonusController::Describe(field);
    field("currency", currency);
  }

 private:
  void ChangeStatusItem() override { currency->AddCurrency(shopData->ValueConsumable()); }

  Asset<Currency> currency;
};

REGISTER_TYPE(ConsumableBonusViewController);
REGISTER_TYPE(ConsumableBonusPayout);

}  // namespace ZeltDev::DailyBonusManager
