/*
 * Ties a carousel to a saved page number. Loading waits until the carousel is initialised, and
 * runs from OnInit or on a later enabling; disabling stores the choice and loads again, which
 * brings the carousel back to the saved page. Derived classes decide which pages may be stored and
 * update currentObj on page changes.
 */
#include "frontend/customization/ChoiceSavers.h"

#include "config/prefs/PlayerPrefsHelper.h"
#include "config/prefs/SavedValues.h"

REGISTER_TYPE(ChooseClothes);
REGISTER_TYPE(ChooseSkin);

void ChoiceSaver::Describe(Fields& field) {
  PageListener::Describe(field);
  field("objKey", objKey);
  field.State("currentObj", currentObj);
}

void ChoiceSaver::OnStart() {
  PageListener::OnStart();
  Listen(carousel->OnInit, [this] { Load(); });
}

void ChoiceSaver::OnEnable() {
  if (carousel->IsInit()) Load();
}

void ChoiceSaver::OnDisable() {
  // Without this, the initial currentObj of 0 could overwrite the saved page before it was read.
  if (!isRestored) return;
  if (MayUse(currentObj)) PlayerPrefsHelper::SetInt(objKey, currentObj);
  // The preview follows the carousel, and must not go on showing what was not chosen.
  Load();
}

void ChoiceSaver::Load() {
  const int stored = Saved::Index(objKey, carousel->PageCount());
  isRestored = true;
  if (MayUse(stored)) currentObj = stored;
  if (stored != carousel->CurrentPage()) carousel->MoveToElement(stored);
}

void ChooseClothes::Describe(Fields& field) {
  ChoiceSaver::Describe(field);
  field("skinStorage", skinStorage);
}

void ChooseClothes::ChangeElement(int page) {
  // A locked page leaves currentObj on the last usable one, yet is still announced so that
  // listeners can react to its condition.
  if (MayUse(page)) currentObj = page;
  onElementSelected.Raise(objKey, skinStorage->GetSkinById(page));
}

void ChooseSkin::Describe(Fields& field) {
  ChoiceSaver::Describe(field);
  field("chooseButton", chooseButton);
  field("unlockButton", unlockButton);
  field("buyableItems", buyableItems);
}

void ChooseSkin::OnStart() {
  ChoiceSaver::OnStart();
  Listen(unlockButton->onClick, [this] { CheckUnlock(); });
}

void ChooseSkin::ChangeElement(int page) {
  currentObj = page;
  CheckUnlock();
}

bool ChooseSkin::MayUse(int page) const {
  return buyableItems.empty() || buyableItems.at(page)->IsBuyed();
}

void ChooseSkin::CheckUnlock() {
  // Page 0 never counts as locked here, so its choose button stays shown whatever its item
  // reports.
  LockButtons(currentObj != 0 && !MayUse(currentObj));
  if (!buyableItems.empty()) onChooseSkin.Raise(buyableItems.at(currentObj));
}

void ChooseSkin::LockButtons(bool isLock) {
  chooseButton->SetActive(!isLock);
  unlockButton->SetInteractable(isLock);
}
