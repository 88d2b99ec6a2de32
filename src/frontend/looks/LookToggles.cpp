/*
 * Lets the player try out looks by toggles and saves the chosen numbers. Most options share
 * LookToggle, which previews on the meshes when a toggle goes on and stores when the object is
 * disabled with the toggle still on. The decal option has its own path and writes at every change.
 * The board and clothes painters later read the same keys, so the numbers here must match the
 * entries there.
 */
#include "frontend/looks/LookToggles.h"

#include "config/prefs/PlayerPrefsHelper.h"
#include "engine/ui/Toggle.h"
#include "frontend/looks/BoardColors.h"

REGISTER_TYPE(ChangeMaterialColorToggle);
REGISTER_TYPE(ChangeMaterialToggle);
REGISTER_TYPE(CustomChangeMaterialColorToggle);
REGISTER_TYPE(ChangeDecalToggle);

void LookToggle::OnStart() {
  LateStarter::OnStart();
  Listen(GetComponent<ui::Toggle>().onValueChanged, [this](bool on) {
    // The option that goes off does nothing, as the one that goes on paints over it.
    if (on) Preview();
  });
}

void LookToggle::OnDisable() {
  // Until the end of the first frame the toggles do not show the saved choice yet.
  if (HasLateStarted() && GetComponent<ui::Toggle>().IsOn()) Store();
}

void ChangeMaterialColorToggle::Describe(Fields& field) {
  field("meshes", meshes);
  field("color", color);
  field("num", num);
  field("saveKey", saveKey);
}

void ChangeMaterialColorToggle::Preview() {
  for (const auto& mesh : meshes) mesh->SetColors({{BoardColor::COLOR_KEY, color}});
  onSelected.Raise(saveKey, true);
}

void ChangeMaterialColorToggle::Store() {
  // The number is saved, not the colour, so it must be the entry of the palette that holds this
  // same colour.
  PlayerPrefsHelper::SetInt(saveKey, num);
}

void ChangeMaterialToggle::Describe(Fields& field) {
  field("mat", mat);
  field("meshs", meshs);
  field("isDefault", isDefault);
  field("num", num);
}

void ChangeMaterialToggle::Preview() {
  for (const auto& mesh : meshs) {
    mesh->SetMaterial(mat);
    // The stored deck colour would hide the material's own.
    mesh->SetColors({});
  }
}

void ChangeMaterialToggle::Store() {
  PlayerPrefsHelper::SetBool(FRAME_KEY, isDefault);
  // This key has the same text as BoardColor::DECK_COLOR_KEY, which is how the choice reaches
  // PlayerBoardColor.
  PlayerPrefsHelper::SetInt(FRAME_COLOR_KEY, num);
}

void CustomChangeMaterialColorToggle::Skin::Describe(Fields& field) {
  field("Meshes", Meshes);
  // Here the data name has a capital S, unlike in ClothesSkin, so the base's Describe cannot stand
  // in for this one.
  field("ShaderKey", shaderKey);
}

void CustomChangeMaterialColorToggle::Describe(Fields& field) {
  field("Color", color);
  field("skins", skins);
  field("num", num);
}

void CustomChangeMaterialColorToggle::Store() {
  PlayerPrefsHelper::SetInt(PlayerClothesColor::COLOR_KEY, num);
}

void ChangeDecalToggle::Describe(Fields& field) {
  field("decalMat", decalMat);
  field("allBoardsMeshes", allBoardsMeshes);
  field("decalNum", decalNum);
}

void ChangeDecalToggle::OnStart() {
  Listen(GetComponent<ui::Toggle>().onValueChanged, [this](bool on) { OnValueChanged(on); });
}

void ChangeDecalToggle::OnValueChanged(bool on) {
  for (const auto& mesh : allBoardsMeshes) {
    mesh->Object().SetActive(on);
    if (on) mesh->SetMaterial(decalMat);
  }
  // Going off stores 0, which PlayerBoardColor takes as no decal.
  PlayerPrefsHelper::SetInt(BoardColor::DECAL_KEY, on ? decalNum : 0);
  onSelected.Raise(BoardColor::DECAL_KEY, true);
}
