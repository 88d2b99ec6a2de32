// The shipped texts: complete in every language, and fitting wherever the game shows them.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <regex>
#include <set>

#include "engine/core/Strings.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Xml.h"
#include "support/MenuTour.h"
#include "support/RaceTour.h"

using nlohmann::json;
using testing::IsEmpty;

namespace {

// The tag is the element name in loc.xml and the locale is what the system would report. They are
// kept apart because they differ: Japanese is JP but ja_JP.
struct Language {
  std::string tag;
  std::string locale;
};

// GoogleTest finds this by argument-dependent lookup and names each instance with it, so a tag may
// contain only characters that a test name allows.
void PrintTo(const Language& language, std::ostream* out) {
  *out << language.tag;
}

// The order counts: every line of loc.xml must list its languages in just this sequence.
const std::vector<Language> kLanguages = {
    {"EN", "en_US"}, {"RU", "ru_RU"}, {"DE", "de_DE"}, {"ES", "es_ES"}, {"FR", "fr_FR"},
    {"ZH", "zh_CN"}, {"JP", "ja_JP"}, {"KR", "ko_KR"}, {"IT", "it_IT"}, {"PT", "pt_BR"},
    {"AR", "ar_EG"}, {"VI", "vi_VN"}, {"TR", "tr_TR"}, {"CZ", "cs_CZ"}};

/// The lines as they are written, since the localizer hides doubled keys and missing texts.
std::vector<XmlElement> ShippedLines() {
  const TempFolder assets;
  assets.LinkShippedAssets();
  const XmlElement document = XmlElement::Parse(assets.Read("resources/loc.xml"));
  return document.LastChild("body")->LastChild("Text")->children;
}

// A multiset ignores the order but keeps the count, so a translation may turn "{0} of {1}" round
// but may not drop or repeat an item. The last alternative catches a lone brace: "{0" yields "{"
// and no longer equals "{0}".
std::multiset<std::string> FormatItemsAndMarkup(const std::string& text) {
  static const std::regex item(R"(\{[^}]*\}|<[^>]*>|[{}])");
  return {std::sregex_token_iterator(text.begin(), text.end(), item), {}};
}

TEST(ShippedTexts, EachKeyIsThereOnceWithEveryLanguageAndTheSameFormatItems) {
  std::vector<std::string> allTags;
  for (const Language& language : kLanguages) allTags.push_back(language.tag);

  std::set<std::string> keys;
  for (const XmlElement& line : ShippedLines()) {
    const std::string& key = line.attributes.at("text");
    EXPECT_TRUE(keys.insert(key).second) << key << " is doubled";
    std::vector<std::string> tags;
    for (const XmlElement& text : line.children) {
      tags.push_back(text.name);
      EXPECT_FALSE(IsBlank(text.text)) << key << " in " << text.name;
      EXPECT_EQ(FormatItemsAndMarkup(text.text), FormatItemsAndMarkup(line.children[0].text))
          << key << " in " << text.name;
    }
    EXPECT_EQ(tags, allTags) << key;
  }
}

/// What a text of the table and its appearance on the screen have in common: no numbers, no case.
std::string Wording(const std::string& text) {
  // "Lap {0}" in the table and "Lap 3" on the screen both become "LAP ". Colons go as well, so
  // that a clock leaves nothing behind.
  static const std::regex number(R"(\{[^}]*\}|[0-9:])");
  return Culture::ToUpper(std::regex_replace(text, number, ""));
}

/// One launch in a language. With SCREEN_PICTURES=folder it leaves a picture of each screen there.
class EveryScreen : public testing::TestWithParam<Language> {
 protected:
  // The culture is selected in the test's own process too, because Wording changes case here and
  // not in the game. The assets must be complete before the game is started on them.
  EveryScreen() {
    Culture::Select(GetParam().locale);
    assets.LinkShippedAssets();
    ShortenTheRace();
    game.emplace(data,
                 std::vector<std::string>{"--assets", assets.Path(), "--seed", "1", "--fps", "20",
                                          "--network", "off"},
                 std::vector{"LANG=" + GetParam().locale + ".UTF-8"});
  }

  /// The finish is a few seconds from the start, and each kMedalStep of dawdling costs a medal.
  void ShortenTheRace() {
    // The shipped track is copied to a new name before its own file is overwritten; the new alpine
    // then builds on that copy and moves nothing but the finish.
    assets.Write("templates/tracks/shipped.yaml", assets.Read("templates/tracks/alpine.yaml"));
    assets.Write("templates/tracks/alpine.yaml", R"(
template: tracks/shipped
override: {Finish: {position: [0, 0, 25], components: {BoxCollider: {size: [30, 600, 3]}}}})");
    assets.Write("templates/race/medals/alpine.yaml", R"(
components: {LevelGameMode: {levelTimeRequiereds: {medalTime: {Gold: 6, Silver: 10, Bronze: 14}}}})");
  }

  // Every widget is checked for overflow, but only those of kind Text add to the wordings that
  // UnseenKeys searches.
  void Look() {
    const json screen = game->Do("screen");
    for (const json& widget : screen["widgets"]) {
      EXPECT_EQ(widget["overflows"], false) << widget;
      if (widget["kind"] == "Text") shown.insert(Wording(widget["text"]));
    }
    if (const char* folder = std::getenv("SCREEN_PICTURES")) {
      game->Do(fmt::format("shot {}/{}-{:02}.png", folder, GetParam().tag, ++pictures));
    }
  }

  void VisitLoading() {
    game->Do("until-scene Loading 10");
    game->Do("run 0.5");
    Look();
    game->Do("until-scene Menu 20");
  }

  void VisitConnectionNotice() {
    ClickAndSettle(*game, "//OpenSettings");
    ClickAndSettle(*game, "//Privacy");
    Look();
    ClickAndSettle(*game, "//SettingsWindow/Panel/Close");
  }

  void VisitCountdownAndEveryMedal() {
    EnterRace(*game, "TimeTrial");
    // The board is held back for 0.5, 4.5, 8.5 and 12.5 seconds. The medal limits are also 4
    // seconds apart, so the rounds end with gold, silver, bronze and no medal.
    for (int medal = 0; medal < 4; ++medal) {
      if (medal > 0) LeaveRace(*game, "Restart");
      game->Do("run 3.8");
      // The countdown looks the same in each round, so one look at it is enough.
      if (medal == 0) Look();
      game->Do("key Down down");
      game->Do(fmt::format("run {}", 0.5 + medal * kMedalStep));
      game->Do("key Down up");
      RideToTheEnd(*game);
      Look();
    }
    LeaveRace(*game, "Home");
  }

  /// The keys whose text in this language has been on no screen.
  std::vector<std::string> UnseenKeys() const {
    std::vector<std::string> keys;
    for (const XmlElement& line : ShippedLines()) {
      const XmlElement* text = line.LastChild(GetParam().tag);
      // A line without this language counts as unseen too, so it is reported by its key.
      if (!text || !WasShown(Wording(text->text))) keys.push_back(line.attributes.at("text"));
    }
    return keys;
  }

  // The added line breaks make whole lines match: "GO" is not found within "GOLD", yet it is found
  // as one line of a longer text, and a wording of several lines must appear as a block.
  bool WasShown(const std::string& wording) const {
    return std::ranges::any_of(shown, [&](const std::string& lines) {
      return Contains("\n" + lines + "\n", "\n" + wording + "\n");
    });
  }

  static constexpr int kMedalStep = 4;

  TempFolder assets;
  TempFolder data;
  std::optional<GameProcess> game;
  std::set<std::string> shown;
  int pictures = 0;
};

// Loading comes first because the game passes it on its way to the menu. The other visits each
// start from the menu and return to it, and the unseen keys are meaningful only after the last
// one.
TEST_P(EveryScreen, ShowsEveryTextWithoutAMissingKeyOrAnOverflow) {
  const auto look = [this](const std::string&) { Look(); };
  VisitLoading();
  TourRace(*game, look);
  VisitCountdownAndEveryMedal();
  TourMenu(*game, look);
  VisitConnectionNotice();

  EXPECT_THAT(UnseenKeys(), IsEmpty());
  for (const std::string& wording : shown) EXPECT_FALSE(Contains(wording, "[")) << wording;
  EXPECT_THAT(game->LogLines("error Localizator:"), IsEmpty());
  EXPECT_THAT(game->LogLines("exception"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen, testing::ValuesIn(kLanguages),
                         testing::PrintToStringParamName());

}  // namespace
