#include "frontend/widgets/MenuWidgets.h"

#include "config/prefs/SavedValues.h"
#include "config/rateus/RateUsCrossPlatform.h"
#include "config/views/ViewBases.h"
#include "engine/ui/Rect.h"

REGISTER_TYPE(ActivateSavedToggle);
REGISTER_TYPE(ButtonScaler);
REGISTER_TYPE(PortraitView);
REGISTER_TYPE(EnablerDisabler);

void ActivateSavedToggle::Describe(Fields& field) {
  field("toggles", toggles);
  field("saveKey", saveKey);
}

void ActivateSavedToggle::OnLateStart() {
  // Read first: a toggle may store something else when it is switched off.
  const int saved = Saved::Index(saveKey, toggles.size());
  for (const Ref<ui::Toggle>& toggle : toggles) toggle->SetIsOn(false);
  toggles.at(saved)->SetIsOn(true);
}

void ButtonScaler::Describe(Fields& field) {
  field("upscale", upscale);
  field.Operation<bool>("ChangeScaleButton", [this](bool on) { ChangeScaleButton(on); });
}

void ButtonScaler::ChangeScaleButton(bool increase) {
  const float scale = increase ? upscale : 1;
  GetTransform().SetLocalScale({scale, scale, 1});
}

void PortraitView::Describe(Fields& field) {
  field("faceImg", faceImg);
  field("faceSprites", faceSprites);
}

void PortraitView::OnEnable() {
  const int character = Saved::Index(PLAYER_AVATAR_KEY, faceSprites.size());
  faceImg->SetSprite(faceSprites.at(character));
}

/// Asks for the store's review prompt.
class ButtonRateUsCaller final : public AbstractButtonView {
  void OnButtonClicked() override { ZeltDev::RateUs::RateUsCrossPlatform::RequestRateUs(); }
};
REGISTER_TYPE(ButtonRateUsCaller);

/// Marks a rectangle that once needed moving on tall phones; it does nothing.
class iPhoneXFixer final : public Component {
  void Describe(Fields& field) override { field("m_Transform", m_Transform); }

  Ref<ui::Rect> m_Transform;
};
REGISTER_TYPE(iPhoneXFixer);
