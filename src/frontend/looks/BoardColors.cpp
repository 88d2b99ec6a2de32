/*
 * Colours the parts of a longboard when its component starts, from saved numbers for the player
 * and from random ones for bots. Both subclasses only choose numbers and hand them to the shared
 * painting methods of BoardColor, which turn them into palette entries and materials. For the deck
 * and the decal, 0 means plain or none, so these two treat it apart from the other numbers.
 */
#include "frontend/looks/BoardColors.h"

#include "config/prefs/SavedValues.h"
#include "engine/core/Random.h"
#include "engine/render/Trail.h"

REGISTER_TYPE(PlayerBoardColor);
REGISTER_TYPE(RandomBotBoardColor);

void BoardColor::Describe(Fields& field) {
  field("wheelMesh", wheelMesh);
  field("wheelColors", wheelColors);
  field("deckMesh", deckMesh);
  field("defaultDeckMaterial", defaultDeckMaterial);
  field("colorDeckMaterial", colorDeckMaterial);
  field("deckColors", deckColors);
  field("decalMesh", decalMesh);
  field("decalMaterials", decalMaterials);
  field("decalColors", decalColors);
}

void BoardColor::PaintWheels(int number) const {
  // The number has to be a valid palette entry, because at() throws beyond the end.
  for (const auto& mesh : wheelMesh) mesh->SetColors({{COLOR_KEY, wheelColors->Colors.at(number)}});
}

void BoardColor::PaintDeck(int number) const {
  deckMesh->SetMaterial(number == 0 ? defaultDeckMaterial : colorDeckMaterial);
  // The plain material keeps its own colour, so palette entry 0 is never painted on a deck.
  if (number != 0) deckMesh->SetColors({{COLOR_KEY, deckColors->Colors.at(number)}});
}

void BoardColor::ShowDecal(int number) const {
  decalMesh->Object().SetActive(number != 0);
  // Numbers start at 1 and the list at 0, so decal 3 takes entry 2.
  if (number != 0) decalMesh->SetMaterial(decalMaterials.at(number - 1));
}

void BoardColor::PaintDecal(int number) const {
  decalMesh->SetColors({{COLOR_KEY, decalColors->Colors.at(number)}});
}

void PlayerBoardColor::OnStart() {
  Wheels();
  Deck();
  Decal();
}

void PlayerBoardColor::Wheels() const {
  PaintWheels(Saved::Index(WHEEL_COLOR_KEY, wheelColors->Colors.size()));
}

void PlayerBoardColor::Deck() const {
  PaintDeck(Saved::Index(DECK_COLOR_KEY, deckColors->Colors.size()));
}

void PlayerBoardColor::Decal() const {
  // One more than the count of materials, since 0 is a choice too: three materials give the
  // numbers 0 to 3.
  const int number = Saved::Index(DECAL_KEY, decalMaterials.size() + 1);
  ShowDecal(number);
  // A hidden decal needs no colour, so its saved colour is not even read.
  if (number != 0) PaintDecal(Saved::Index(DECAL_COLOR_KEY, decalColors->Colors.size()));
}

void RandomBotBoardColor::OnStart() {
  RandomWheels();
  RandomDeck();
  RandomDecal();
}

void RandomBotBoardColor::RandomWheels() const {
  PaintWheels(Random::Index(wheelColors->Colors));
}

void RandomBotBoardColor::RandomDeck() const {
  PaintDeck(Random::Index(deckColors->Colors));
}

void RandomBotBoardColor::RandomDecal() const {
  // The added one again makes room for no decal, so some bots can ride a bare board.
  const int number = Random::Range(0, static_cast<int>(decalMaterials.size()) + 1);
  ShowDecal(number);
  if (number != 0) PaintDecal(Random::Index(decalColors->Colors));
}

/// Switches trails on once the board stands in its place, so that they do not streak there.
class TrailEnabler final : public Component {
  void Describe(Fields& field) override { field("trails", trails); }

  void OnStart() override {
    for (const Ref<render::Trail>& trail : trails) trail->SetEnabled(true);
  }

  std::vector<Ref<render::Trail>> trails;
};
REGISTER_TYPE(TrailEnabler);

/// A named board material. No code reads it.
class LongboardBase final : public DataAsset {
  void Describe(Fields& field) override {
    // The name in the data differs from the member's; renaming the member must leave this string
    // alone.
    field("Name", boardName);
    field("_boardMat", _boardMat);
  }

  std::string boardName;
  Asset<render::Material> _boardMat;
};
REGISTER_TYPE(LongboardBase);
