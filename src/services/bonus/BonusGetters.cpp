#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "services/bonus/BonusItems.h"

namespace ZeltDev::DailyBonusManager {

/// The base of components that ask for a bonus; its handler decides whether it is granted.
class AbstractBonusGetter : public Component {
 public:
  void Describe(Fields& field) override { field("bonusItem", bonusItem); }

 protected:
  void GetBonus() const { bonusItem->RequestToGetBonus(); }

 private:
  Asset<AbstractBonusItem> bonusItem;
};

/// Asks when the button of its object is clicked.
class ButtonGetBonus final : public AbstractBonusGetter {
 private:
  void OnCreate() override {
    Listen(GetComponent<ui::Button>().onClick, [this] { GetBonus(); });
  }
};

/// Asks when it is enabled and when it is disabled.
class OnEnableOnDisableGetBonus final : public AbstractBonusGetter {
 public:
  void Describe(Fields& field) override {
    AbstractBonusGetter::Describe(field);
    field("isTryToGeBonusOnEnable", isTryToGeBonusOnEnable);
    field("isTryToGetBonusOnDisable", isTryToGetBonusOnDisable);
  }

 private:
  void OnEnable() override {
    if (isTryToGeBonusOnEnable) GetBonus();
  }
  void OnDisable() override {
    if (isTryToGetBonusOnDisable) GetBonus();
  }

  bool isTryToGeBonusOnEnable = true;
  bool isTryToGetBonusOnDisable = true;
};

REGISTER_TYPE(ButtonGetBonus);
REGISTER_TYPE(OnEnableOnDisableGetBonus);

}  // namespace ZeltDev::DailyBonusManager
