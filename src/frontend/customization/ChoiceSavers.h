#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "frontend/carousel/PageListeners.h"
#include "frontend/customization/UnlockConditions.h"
#include "frontend/shop/BuyableItem.h"

/// Opens a carousel on the stored page, and stores the chosen one when it is switched off.
class ChoiceSaver : public PageListener {
 public:
  void Describe(Fields& field) override;

 protected:
  void OnStart() override;
  virtual bool MayUse(int page) const = 0;

  std::string objKey = "PlayerAvatar";
  /// The page to store.
  int currentObj = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Load();

  /// Whether the carousel has been moved to the stored page; before that it shows no choice.
  bool isRestored = false;
};

/// A saver whose pages may be locked by conditions. It keeps the last usable page.
class ChooseClothes final : public ChoiceSaver {
 public:
  void Describe(Fields& field) override;

  /// Raised with the save key and the page's condition, which may be empty.
  Event<const std::string&, const Asset<BaseCustomizationCondition>&> onElementSelected;

 private:
  void ChangeElement(int page) override;
  bool MayUse(int page) const override { return skinStorage->IsSkinUnlocked(page); }

  Asset<ConditionsStorage> skinStorage;
};

/// A saver whose pages are items of the coin shop.
class ChooseSkin final : public ChoiceSaver {
 public:
  void Describe(Fields& field) override;

  /// Raised with the item of the current page.
  Event<const Asset<BuyableItem>&> onChooseSkin;

 private:
  void OnStart() override;
  void ChangeElement(int page) override;
  bool MayUse(int page) const override;
  void CheckUnlock();
  void LockButtons(bool isLock);

  Ref<SceneObject> chooseButton;
  Ref<ui::Button> unlockButton;
  /// One per page, or none when nothing is for sale.
  std::vector<Asset<BuyableItem>> buyableItems;
};
