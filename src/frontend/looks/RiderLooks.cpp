/*
 * Dresses riders when their components start: one object of several is shown, and the clothes
 * meshes get one palette colour. The player's versions look up saved numbers, the bots' versions
 * draw at random. Painting itself is shared through PaintClothes.
 */
#include "frontend/looks/RiderLooks.h"

#include "config/prefs/SavedValues.h"
#include "engine/core/Random.h"
#include "frontend/widgets/ShowOnly.h"

REGISTER_TYPE(PlayerClothes);
REGISTER_TYPE(RandomBotClothes);
REGISTER_TYPE(PlayerClothesColor);
REGISTER_TYPE(RandomBotClothesColor);

void Clothes::ChangeElement(int value) const {
  ShowOnly(itemObject, value);
}

void PlayerClothes::Describe(Fields& field) {
  Clothes::Describe(field);
  field("objKey", objKey);
}

void PlayerClothes::OnStart() {
  // The key comes from the data, so several of these can each keep a choice of their own.
  ChangeElement(Saved::Index(objKey, itemObject.size()));
}

void RandomBotClothes::OnStart() {
  ChangeElement(Random::Index(itemObject));
}

void ClothesSkin::Describe(Fields& field) {
  field("Meshes", Meshes);
  field("shaderKey", shaderKey);
}

void PlayerClothesColor::Describe(Fields& field) {
  field("colors", colors);
  field("skins", skins);
}

void PlayerClothesColor::OnStart() {
  const int number = Saved::Index(COLOR_KEY, colors->Colors.size());
  PaintClothes(skins, colors->Colors.at(number));
}

void RandomBotClothesColor::Skin::Describe(Fields& field) {
  // The base fields must be described too, or the meshes and the shader key would be left out.
  ClothesSkin::Describe(field);
  field("Num", Num);
}

void RandomBotClothesColor::Describe(Fields& field) {
  field("colors", colors);
  field("skins", skins);
}

void RandomBotClothesColor::OnStart() {
  PaintClothes(skins, Random::Pick(colors->Colors));
}
