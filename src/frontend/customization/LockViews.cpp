/*
 * Turns page choices into locks. Each picker reports a save key and a condition; the listener
 * keeps the latest per key, filters out those already met and passes on the rest, from which the
 * view update sets the pop-up and the play button. The two small views at the end work apart from
 * this and test their condition only when enabled.
 */
#include "frontend/customization/LockViews.h"

#include <algorithm>

#include "config/localization/Localizator.h"

REGISTER_TYPE(SelectedCustomizationListener);
REGISTER_TYPE(AchieveConditionPopUp);
REGISTER_TYPE(CustomizationViewUpdate);

void SelectedCustomizationListener::Describe(Fields& field) {
  field("choosableSkins", choosableSkins);
  field.State("lockedConditions", lockedConditions);
}

void SelectedCustomizationListener::OnCreate() {
  for (const auto& [name, picker] : choosableSkins) {
    Listen(picker->onElementSelected, [this](const std::string& key, const Condition& condition) {
      OnSkinSelected(key, condition);
    });
  }
}

void SelectedCustomizationListener::OnSkinSelected(const std::string& customizationKey,
                                                   const Condition& condition) {
  // An empty condition is stored too, so moving to a page without one clears the lock that the
  // same key had before.
  seletedSkins.Set(customizationKey, condition);
  UpdateState();
}

void SelectedCustomizationListener::UpdateState() {
  UpdateConditionsList();
  // Raised even when the list is empty, which is how listeners learn that the last lock is gone.
  onSkinSelected.Raise(lockedConditions);
}

void SelectedCustomizationListener::UpdateConditionsList() {
  lockedConditions.clear();
  for (const auto& [key, condition] : seletedSkins) {
    const bool isLocked = condition && !condition->IsUnlocked();
    // Two pickers can share one condition, which is then listed once.
    if (isLocked && std::ranges::count(lockedConditions, condition) == 0) {
      lockedConditions.push_back(condition);
    }
  }
}

void AchieveConditionPopUp::Describe(Fields& field) {
  field("textView", textView);
  field("popUp", popUp);
  field("achieveIcon", achieveIcon);
}

void AchieveConditionPopUp::Open(const Achievement& achievement) {
  achieveIcon->SetSprite(achievement.Icon());
  textView->SetText(Localizator::GetString(achievement.Description()));
  popUp->SetActive(true);
}

void CustomizationViewUpdate::Describe(Fields& field) {
  field("customizationListener", customizationListener);
  field("achieveConditionPopUp", achieveConditionPopUp);
  field("playButton", playButton);
}

void CustomizationViewUpdate::OnCreate() {
  Listen(customizationListener->onSkinSelected, [this](const auto& locked) { UpdateView(locked); });
}

void CustomizationViewUpdate::UpdateView(const SelectedCustomizationListener::Conditions& locked) {
  Asset<Achievement> last;
  for (const auto& condition : locked) {
    // When several achievements lock the pages, the last in the list is shown: with A and then B,
    // the pop-up names B.
    if (const auto lock = condition.As<LockAchieveCondition>()) last = lock->GetAchievement();
  }
  SetAchieveLock(last);
}

void CustomizationViewUpdate::SetAchieveLock(const Asset<Achievement>& achievement) {
  // No achievement counts as free, so an empty list closes the pop-up and enables the play button.
  const bool isFree = !achievement || achievement->IsUnlocked();
  if (isFree) {
    achieveConditionPopUp->Close();
  } else {
    achieveConditionPopUp->Open(*achievement);
  }
  playButton->SetInteractable(isFree);
}

/// Shows a lock while its condition is not met.
class CustomlizationLockView final : public Component {
  void Describe(Fields& field) override {
    field("condition", condition);
    field("lockObject", lockObject);
  }

  // The lock stays as it is until the next enabling, even if the condition is met meanwhile.
  void OnEnable() override { lockObject->SetActive(!condition->IsUnlocked()); }

  Asset<BaseCustomizationCondition> condition;
  Ref<SceneObject> lockObject;
};
REGISTER_TYPE(CustomlizationLockView);

/// Shows an object once its condition is met.
class ShopContentAccess final : public Component {
  void Describe(Fields& field) override {
    field("accessObject", accessObject);
    field("condition", condition);
  }

  void OnEnable() override { UpdateView(); }
  void UpdateView() const { accessObject->SetActive(condition->IsUnlocked()); }

  Ref<SceneObject> accessObject;
  // Takes any AbstractCondition, not just one that belongs to a page.
  Asset<AbstractCondition> condition;
};
REGISTER_TYPE(ShopContentAccess);
