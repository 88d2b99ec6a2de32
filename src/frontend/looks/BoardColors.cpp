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

void BoardColor::OnStart() {
  Wheels();
  Deck();
  Decal();
}

void BoardColor::Wheels() {
  const std::vector<Color>& colors = wheelColors->Colors;
  const Color color = colors.at(Choose(WHEEL_COLOR_KEY, colors.size()));
  for (const auto& mesh : wheelMesh) mesh->SetColors({{COLOR_KEY, color}});
}

void BoardColor::Deck() {
  const int number = Choose(DECK_COLOR_KEY, deckColors->Colors.size());
  deckMesh->SetMaterial(number == 0 ? defaultDeckMaterial : colorDeckMaterial);
  if (number != 0) deckMesh->SetColors({{COLOR_KEY, deckColors->Colors.at(number)}});
}

void BoardColor::Decal() {
  const int number = Choose(DECAL_KEY, decalMaterials.size() + 1);
  decalMesh->Object().SetActive(number != 0);
  if (number == 0) return;

  const std::vector<Color>& colors = decalColors->Colors;
  decalMesh->SetMaterial(decalMaterials.at(number - 1));
  decalMesh->SetColors({{COLOR_KEY, colors.at(Choose(DECAL_COLOR_KEY, colors.size()))}});
}

int PlayerBoardColor::Choose(const char* key, size_t count) const {
  return Saved::Index(key, count);
}

int RandomBotBoardColor::Choose(const char*, size_t count) const {
  return Random::Range(0, static_cast<int>(count));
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
    field("Name", boardName);
    field("_boardMat", _boardMat);
  }

  std::string boardName;
  Asset<render::Material> _boardMat;
};
REGISTER_TYPE(LongboardBase);
