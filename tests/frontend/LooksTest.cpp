/*
 * Checks how the stored choices of rider, board, colours and decal reach the models, and how the
 * pickers write them back. The choices are numbers kept in preferences, and tests store them
 * before the scene loads. Colours picked on a screen are stored when that screen is hidden, the
 * decal at the tap itself. The podium tests turn a stand by time and by finger.
 */
#include <fmt/core.h>

#include <set>

#include "config/prefs/PlayerPrefsHelper.h"
#include "engine/core/Clock.h"
#include "engine/ui/Toggle.h"
#include "frontend/looks/ColorPalette.h"
#include "frontend/looks/LookToggles.h"
#include "support/WidgetTest.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// The shipped turntable and pickers.
class LooksTest : public WidgetTest {
 protected:
  void LoadShowroom() {
    LoadWidgets(R"(
- {name: Stage, template: menu/turntable}
- {name: Home}
- {name: NotEnoughCoins}
- {name: Economy, components: {InGameShop: {coins: coins/coins}}}
- {name: RiderScreen, active: false, children: [{template: menu/rider_pickers}]}
- {name: BoardScreen, active: false, children: [{template: menu/board_pickers}]})");
  }

  // The tab belongs to the screen, so the screen has to be active and have run some frames before
  // the tap.
  void Open(const std::string& screen, const std::string& tab) {
    ObjectAt(screen).SetActive(true);
    RunFrames();
    Tap(tab);
  }

  static Color PaletteColor(const std::string& palette, int number) {
    return Asset<ColorPalette>::Load("palettes/" + palette)->Colors.at(number);
  }

  static Color ColorOf(const std::string& path, const std::string& property = "_Color") {
    return Get<render::MeshRenderer>(path).Colors().at(property);
  }

  static std::string MaterialOf(const std::string& path) {
    return Get<render::MeshRenderer>(path).GetMaterial().Name();
  }

  static void Store(const std::map<std::string, int>& choices) {
    for (const auto& [key, number] : choices) PlayerPrefsHelper::SetInt(key, number);
  }
};

TEST_F(LooksTest, ModelsWearTheStoredChoices) {
  // Avatar 1 is Mia and board 1 is Pintail. Frame colour 5 puts paint on the deck, where zero
  // would leave it wood.
  Store({{"PlayerAvatar", 1}, {"PlayerHead", 2}, {"PlayerColor", 3}, {"PlayerBoard", 1}});
  Store({{"WheelColor", 4}, {"FrameColor", 5}, {"PlayerDecal", 1}, {"DecalColor", 6}});
  LoadShowroom();
  EXPECT_TRUE(ObjectAt("//Riders/Mia/Outfit2").IsActive());
  EXPECT_FALSE(ObjectAt("//Riders/Mia/Outfit0").IsActive());
  EXPECT_EQ(ColorOf("//Riders/Mia/Outfit2", "_Color01"), PaletteColor("clothes", 3));
  EXPECT_EQ(ColorOf("//Boards/Pintail/Wheels"), PaletteColor("wheels", 4));
  EXPECT_EQ(MaterialOf("//Boards/Pintail/Deck"), "decks/paint");
  EXPECT_EQ(ColorOf("//Boards/Pintail/Deck"), PaletteColor("deck", 5));
  EXPECT_EQ(MaterialOf("//Boards/Pintail/Decal"), "decals/flames");
  EXPECT_EQ(ColorOf("//Boards/Pintail/Decal"), PaletteColor("decal", 6));
}

TEST_F(LooksTest, StoredNumbersThatNameNothingAreLoggedAndReadAsZero) {
  // Colours end at 7 and outfits at 3, so these numbers lie outside their ranges. Five bad keys
  // give five errors, one each. Zero then means the first outfit, the first wheel colour, a wooden
  // deck and no decal.
  Store({{"PlayerHead", 4},
         {"PlayerColor", -1},
         {"WheelColor", 8},
         {"FrameColor", 8},
         {"PlayerDecal", 7}});
  LoadShowroom();
  EXPECT_THAT(TakeLog(Log::Level::Error), SizeIs(5));
  EXPECT_TRUE(ObjectAt("//Riders/Kai/Outfit0").IsActive());
  EXPECT_EQ(ColorOf("//Boards/Cruiser/Wheels"), PaletteColor("wheels", 0));
  EXPECT_EQ(MaterialOf("//Boards/Cruiser/Deck"), "decks/wood");
  EXPECT_FALSE(ObjectAt("//Boards/Cruiser/Decal").IsActive());
}

TEST_F(LooksTest, EverySwatchPreviewsTheColourThatItsNumberStandsFor) {
  Store({{"FrameColor", 3}});
  LoadShowroom();
  for (int number = 1; number < 8; ++number) {
    const auto pick = [&](const char* row) {
      Tap(fmt::format("//{}/Swatches/Color{}", row, number));
    };
    Open("//RiderScreen", "//OutfitTab");
    pick("OutfitPage");
    ObjectAt("//RiderScreen").SetActive(false);
    Open("//BoardScreen", "//PaintTab");
    for (const char* row : {"DeckColors", "WheelColors", "DecalColors"}) pick(row);
    // The pick is not stored while the screen is open. Hiding the screen stores it, so this check
    // must come before that.
    EXPECT_NE(PlayerPrefsHelper::GetInt("WheelColor"), number);
    ObjectAt("//BoardScreen").SetActive(false);

    for (const char* key : {"PlayerColor", "FrameColor", "WheelColor", "DecalColor"}) {
      EXPECT_EQ(PlayerPrefsHelper::GetInt(key), number) << key;
    }
    const auto& deck = Get<render::MeshRenderer>("//Boards/Cruiser/Deck");
    // The deck takes the picked colour in its material, so the renderer must hold no colour of its
    // own that would cover it.
    EXPECT_THAT(deck.Colors(), IsEmpty());
    EXPECT_EQ(deck.GetMaterial()->GetSurface().color, PaletteColor("deck", number));
    // No rider or board was stored, so Kai and Cruiser are in use. Reading Phantom, Bullet and Zoe
    // shows that a pick also colours models that are not chosen.
    EXPECT_EQ(ColorOf("//Boards/Phantom/Wheels"), PaletteColor("wheels", number));
    EXPECT_EQ(ColorOf("//Boards/Bullet/Decal"), PaletteColor("decal", number));
    EXPECT_EQ(ColorOf("//Riders/Zoe/Outfit3", "_Color01"), PaletteColor("clothes", number));
  }
}

TEST_F(LooksTest, TheDecalIsStoredAtEveryChange) {
  LoadShowroom();
  Open("//BoardScreen", "//PaintTab");
  // Bolt is tapped twice to show that a tap on the chosen decal does not take it off.
  const std::pair<std::string, int> picks[] = {{"Stars", 3}, {"Bolt", 2}, {"Bolt", 2}, {"None", 0}};
  for (const auto& [swatch, number] : picks) {
    Tap("//Decals/Swatches/" + swatch);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("PlayerDecal"), number);
    EXPECT_EQ(ObjectAt("//Boards/Cruiser/Decal").IsActive(), number != 0);
  }
}

// First is switched on in the scene itself, so with a stored 2 its start must not write 1. The
// place in the toggles list is the number to restore, with None as 0.
constexpr auto kPreselectedPicker = R"(
- name: Picker
  components: {ActivateSavedToggle: {toggles: [None, First, Second], saveKey: PlayerDecal}}
  children:
    - {name: None, components: {Toggle: ~}}
    - {name: First, components: {Toggle: {isOn: true}, ChangeDecalToggle: {decalNum: 1}}}
    - {name: Second, components: {Toggle: ~, ChangeDecalToggle: {decalNum: 2}}}
    - {name: Red, components: {Toggle: {isOn: true}, ChangeMaterialColorToggle: {saveKey: WheelColor}}}
    - {name: Wood, components: {Toggle: {isOn: true}, ChangeMaterialToggle: ~}}
    - {name: Blue, components: {Toggle: {isOn: true}, CustomChangeMaterialColorToggle: ~}})";

TEST_F(LooksTest, RestoringTheTogglesDoesNotLoseTheDecal) {
  Store({{"PlayerDecal", 2}});
  LoadWidgets(kPreselectedPicker);
  EXPECT_FALSE(Get<ui::Toggle>("//First").IsOn());
  EXPECT_TRUE(Get<ui::Toggle>("//Second").IsOn());
  EXPECT_EQ(PlayerPrefsHelper::GetInt("PlayerDecal"), 2);
}

TEST_F(LooksTest, TogglesSwitchedOffBeforeTheRestoreStoreNothing) {
  const std::map<std::string, int> choices = {
      {"WheelColor", 4}, {"FrameColor", 5}, {"PlayerColor", 6}};
  Store(choices);
  LoadScene(kPreselectedPicker);
  // Hiding is the moment when colour toggles store their choice. Here it comes right after
  // loading, before the saved state is back in the toggles, so storing would replace 4, 5 and 6
  // with what the scene file had switched on.
  ObjectAt("Picker").SetActive(false);
  for (const auto& [key, number] : choices) EXPECT_EQ(PlayerPrefsHelper::GetInt(key), number);
}

TEST_F(LooksTest, BoardMaterialsAndSkinColoursCanBeKeptAsData) {
  // The colour is quoted because YAML reads an unquoted # after a space as the start of a comment.
  assets.Write("data/looks.yaml", R"(
deck: {LongboardBase: {Name: Wood, _boardMat: decks/wood}}
skin: {SkinColor: {ColorSkins: [{ShaderKey: _Color01, Color: "#FF0000"}]}})");
  EXPECT_NO_THROW(Assets::LoadData("looks/deck"));
  EXPECT_NO_THROW(Assets::LoadData("looks/skin"));
}

TEST_F(LooksTest, BotsGetEveryOutfitDeckAndDecal) {
  std::set<std::string> seen;
  // The looks are drawn at random. If the seven decal outcomes are equally likely, a given one is
  // absent from 60 draws about once in ten thousand runs.
  for (int bot = 0; bot < 60; ++bot) {
    LoadScene(R"(
- {name: Board, template: boards/bot/cruiser}
- name: Rider
  components: {RandomBotClothes: {itemObject: ./*}}
  children: [{name: Tee}, {name: Hoodie}])");
    RunFrames();
    seen.insert(ObjectAt("//Decal").IsActive() ? MaterialOf("//Decal") : "no decal");
    seen.insert(MaterialOf("//Deck"));
    seen.insert(ObjectAt("//Tee").IsActive() ? "tee" : "hoodie");
  }
  // Six decals and none, two deck materials, two outfits.
  EXPECT_THAT(seen, SizeIs(7 + 2 + 2));
}

class PodiumTest : public WidgetTest {
 protected:
  PodiumTest() {
    LoadWidgets(R"(
- {name: Podium, rotation: [0, 149, 0], components: {PodiumRotator: {vector3: [0, 30, 0]}}}
- {name: Slider, components: {Rect: {position: [0, 200], size: [400, 60]}, Slider: ~}})");
  }

  static float Yaw() { return ToEuler(ObjectAt("//Podium").transform.LocalRotation()).y; }

  void MoveFinger(Vec2 position) {
    input::FeedMove(position, 0);
    RunFrames();
  }
};

TEST_F(PodiumTest, TurnsByItselfUntilAFingerTakesItFromWhereItIs) {
  Clock::SetScale(0);
  RunSeconds(1);
  // 149 + 30 = 179 degrees after one second, with some room for extra frames. The turn goes on at
  // a time scale of zero.
  EXPECT_NEAR(Yaw(), 179.5, 0.6);

  input::FeedDown({150, 360}, 0);
  RunFrames();
  MoveFinger({190, 360});
  EXPECT_FALSE(input::PointerLocked());

  // A drag turns 0.2 degrees per pixel: 20 pixels give 4 and 990 give 198, and 360 comes off
  // because the sum passes a full turn. The second that follows would add 30 if the podium still
  // turned by itself, but the finger holds it.
  const float before = Yaw();
  MoveFinger({210, 360});
  MoveFinger({1200, 360});
  RunSeconds(1);
  EXPECT_TRUE(input::PointerLocked());
  EXPECT_NEAR(Yaw(), before + 4 + 198 - 360, 0.01);

  input::FeedUp(0);
  RunFrames(2);
  EXPECT_FALSE(input::PointerLocked());
}

TEST_F(PodiumTest, AFingerOnAWidgetDoesNotCatchIt) {
  input::FeedDown(AreaOf("//Slider").Centre(), 0);
  RunFrames();
  MoveFinger({700, 400});
  EXPECT_FALSE(input::PointerLocked());
}

}  // namespace
