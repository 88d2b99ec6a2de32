/*
 * Swaps the bracketed keys in a text component for the current language's texts, starting over
 * from the original text each time.
 */
#include "config/localization/LocalizeUIText.h"

#include "config/localization/Localizator.h"
#include "engine/platform/Culture.h"

namespace ZeltDev::Localizator {

REGISTER_TYPE(LocalizeUIText);

void LocalizeUIText::Describe(Fields& field) {
  field("upperText", upperText);
  field("firstToUpper", firstToUpper);
  field.State("keyToLoc", keyToLoc);
  field.Operation("MakeLocalized", [this] { MakeLocalized(); });
  field.Operation("FormatText", [this] { FormatText(); });
}

void LocalizeUIText::MakeLocalized() {
  text->SetText(Localizator::Localize(keyToLoc));
  FormatText();
}

void LocalizeUIText::FormatText() {
  if (upperText) text->SetText(Culture::ToUpper(text->GetText()));
  // With both flags set this one wins: "new GAME" ends as "New game".
  if (firstToUpper) text->SetText(Culture::FirstToUpper(Culture::ToLower(text->GetText())));
}

void LocalizeUIText::OnCreate() {
  text = &GetComponent<ui::Text>();
  // Kept because MakeLocalized overwrites the text, and with it the keys a later change of
  // language needs.
  keyToLoc = text->GetText();
}

void LocalizeUIText::OnEnable() {
  if (Localizator::IsInited()) {
    MakeLocalized();
  } else {
    // Subscribed while enabled, so that a later loading of the table is shown as well.
    ListenWhileEnabled(Localizator::onInitedEvent, [this] { MakeLocalized(); });
    // Init raises onInitedEvent, which localizes this text through the listener above.
    Localizator::Init();
  }
  ListenWhileEnabled(Localizator::onChangedLang, [this] { MakeLocalized(); });
}

}  // namespace ZeltDev::Localizator
