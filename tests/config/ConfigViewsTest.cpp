/*
 * Loads scenes whose components show configuration values as text, colours, fonts, active objects,
 * toggles and themes, and checks the scene before and after the values arrive. Most tests go
 * through LoadWithItems, so their views wait for the container's fill; the admin components at the
 * end have no container and read the tree when they are enabled. The configuration and the extra
 * asset files are written before the scene loads. Problems are expected to end in the log and
 * leave the other components working.
 */
#include "config/ConfigTest.h"
#include "config/admin/ZubParse.h"
#include "config/themes/Theme.h"
#include "engine/core/Clock.h"
#include "engine/input/Feed.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using ZeltDev::ConfigsAdapterExtenxions::ThemeCustomization::ThemeScriptableObject;

namespace {

using ConfigViews = ConfigTest;

TEST_F(ConfigViews, TextViewsRefreshAtTheFillAndABadFormatStaysInsideItsView) {
  // The item lost fails to parse, and its default, spare, is then used as a key into this table.
  // The resulting Spare text becomes upper case with a non-breaking space.
  assets.Write("resources/loc.xml", R"(<body><Languages><English tag="EN"/></Languages>
      <Text><Line text="spare"><EN>Spare text</EN></Line></Text></body>)");
  // This item lies outside the container's group and only shares its id with items/style, yet the
  // view that holds it has to show BOLD.
  assets.Write("data/more.yaml", "twin: {AdapterConfigString: {idConfig: style}}");
  // The @ marks where an input text goes, so Win @ coins with 50 gives Win 50 coins. The unclosed
  // brace in braces makes the formatting throw, and that view keeps its old text.
  HoldOffers(R"({"style": "BOLD", "color": "#ff0000", "yes": true, "win": {"EN": "Win @ coins"},
                 "braces": {"EN": "{ @"}, "lost": {}})");
  LoadWithItems(R"(
    style: {AdapterConfigString: {idConfig: style}}
    color: {AdapterConfigString: {idConfig: color}}
    yes: {AdapterConfigBool: {idConfig: yes}}
    win: {AdapterConfigLocalize: {idConfig: win}}
    braces: {AdapterConfigLocalize: {idConfig: braces}}
    lost: {AdapterConfigLocalize: {idConfig: lost, defautValue: spare}})",
                R"(
    - {name: Braces, components: {Text: {text: old}, ConfigLocalizeWithFormatView: {config: items/braces}}}
    - name: Plain
      components:
        Text: {text: old}
        ConfigTextView: {config: more/twin}
        ConfigColorView: {config: items/color}
        ConfigTemplatesFontStyle: {config: items/style}
        ConfigFontView: {config: items/style, fontClasses: [{id: thin}, {id: bold, font: {Font: {face: Roboto Bold}}}]}
    - name: Win
      components:
        Text:
        ConfigLocalizeWithFormatView: {config: items/win, inputTexts: [{IngoingText: {text: "50"}}]}
        ConfigFontStyleView: {config: items/yes, trueStyle: Italic}
    - name: Lost
      active: false
      components: {Text: , ConfigLocalizeView: {config: items/lost, isUpper: true, isNonBreakingSpace: true}})");
  const ui::Text& plain = Get<ui::Text>("Plain");
  EXPECT_EQ(plain.GetText(), "old");
  RunUntilFilled();
  // Lost was inactive during the fill, so its view has to pick up the value on being enabled.
  ObjectAt("Lost").SetActive(true);

  EXPECT_EQ(plain.GetText(), "BOLD");
  EXPECT_EQ(plain.GetColor(), (Color{1, 0, 0}));
  EXPECT_EQ(plain.Style(), ui::FontStyle::Bold);
  EXPECT_EQ(plain.GetFont()->face, "Roboto Bold");
  EXPECT_EQ(Get<ui::Text>("Win").GetText(), "Win 50 coins");
  EXPECT_EQ(Get<ui::Text>("Win").Style(), ui::FontStyle::Italic);
  EXPECT_EQ(Get<ui::Text>("Lost").GetText(), "SPARE\u00A0TEXT");
  EXPECT_THAT(
      TakeLog(Log::Level::Error),
      ElementsAre("Ошибка парсинга у объекта Lost c конфигом lost, выставляем дефолтное значение"));
  EXPECT_EQ(Get<ui::Text>("Braces").GetText(), "old");
  // Exactly one exception, from Braces. It stands first in the scene, and the views after it were
  // still refreshed.
  EXPECT_THAT(TakeLog(Log::Level::Exception), SizeIs(1));
}

TEST_F(ConfigViews, ObjectViewsChooseByKeyAndFallBackToTheirFirstEntry) {
  HoldOffers(R"({"key": "Cross", "wait": 2, "yes": true, "id": 3})");
  // The value Cross matches zubKey cross regardless of case. No position entry has that key, so
  // Moved goes to the first place, Yes, and no toggle has id 3, so the first toggle, One, is
  // chosen. Both fallbacks log an error. The ConfigFontView without fontClasses removes itself.
  LoadWithItems(R"(
    key: {AdapterConfigString: {idConfig: key}}
    wait: {AdapterConfigFloat: {idConfig: wait}}
    yes: {AdapterConfigBool: {idConfig: yes}}
    id: {AdapterConfigInteger: {idConfig: id}})",
                R"(
    - name: Views
      components:
        ToggleGroup:
        ConfigBoolView: {config: items/yes, objOnTrue: [Yes], objOnFalse: [No]}
        ConfigEnablerView:
          config: items/key
          timeConfig: items/wait
          disableAll: true
          EnableObjects: [{zubKey: text, object: No}, {zubKey: cross, object: Cross}]
        ConfigObjectPositionView:
          {config: items/key, objectToMove: Moved, positonObjects: [{zubKey: top, place: Yes}]}
        ConfigActiveToggleView:
          config: items/id
          switchTogglesOff: true
          toggleClasses: [{toggle: One, id: 1}, {toggle: Two, id: 2}]
        ConfigFontView: {config: items/key}
      children:
        - {name: Yes}
        - {name: No}
        - {name: Cross}
        - {name: Moved, position: [1, 2, 3]}
        - {name: One, components: {Toggle: {group: ..}}}
        - {name: Two, components: {Toggle: {group: .., isOn: true}}})");
  // Until the value is known, the objects of the bool view are off and the toggles are locked. Two
  // is on in the scene, so it must have been switched off.
  EXPECT_FALSE(ObjectAt("//Yes").IsActive());
  EXPECT_FALSE(Get<ui::Toggle>("//Two").IsOn() || Get<ui::Toggle>("//Two").Interactable());
  RunUntilFilled();

  EXPECT_TRUE(ObjectAt("//Yes").IsActive());
  // The path shows that Moved became a child of Yes, and its offset of 1, 2, 3 is reset to zero.
  EXPECT_EQ(ObjectAt("//Yes/Moved").transform.LocalPosition(), Vec3(0));
  EXPECT_TRUE(Get<ui::Toggle>("//One").IsOn() && Get<ui::Toggle>("//One").Interactable());
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("Пустой лист у Views, удаляем компонент",
                                                      HasSubstr("параметр с ключом Cross,"),
                                                      HasSubstr("ключ с параметром 3,")));
  // The delay of 2 seconds starts at the fill, not at the load, so Cross is still off here and on
  // after two more seconds.
  EXPECT_FALSE(ObjectAt("//Cross").IsActive());
  RunSeconds(2);
  EXPECT_TRUE(ObjectAt("//Cross").IsActive());
}

TEST_F(ConfigViews, AClickCountsOnlyOnceTheValueAllowsIt) {
  HoldOffers(R"({"yes": true})");
  LoadWithItems("yes: {AdapterConfigBool: {idConfig: yes}}", R"(
    - {name: Shown, active: false}
    - name: Canvas
      components: {Canvas: }
      children:
        - name: Area
          components:
            Image:
            ConfigOnSelectView: {config: items/yes, onSelect: [{target: /Shown, call: SetActive, with: true}]})");
  // Both rounds make the same click. The first comes before the fill and must have no effect, not
  // even a late one once RunUntilFilled has delivered the value; the second comes after it and
  // counts.
  for (const bool isKnown : {false, true}) {
    RunFrames();
    input::FeedDown({100, 100});
    RunFrames();
    input::FeedUp();
    RunUntilFilled();
    EXPECT_EQ(ObjectAt("Shown").IsActive(), isKnown);
  }
}

TEST_F(ConfigViews, SwitchersApplyTheThemeThatWasSetBeforeTheyWereEnabled) {
  // The theme asset starts without a ThemeID, so the switchers find it empty when the scene loads.
  assets.Write("data/look.yaml", "theme: {ThemeScriptableObject: }");
  HoldOffers(R"({"look": {"theme": "dark"}})");
  LoadWithItems("look: {AdapterConfigJson: {idConfig: look}}", R"(
    - {name: Setter, components: {SetTheme: {config: items/look, theme: look/theme, setThemeOnConfigsInit: true}}}
    - name: Themed
      components:
        Image: {color: "#FFFFFF80"}
        ThemeColorSwitcher:
          theme: look/theme
          defaultColor: "#00FF00"
          graphicsToChangeColors: {graphics: [.], colorToChange: [{id: dark, color: "#0000FF"}]}
        ThemeImageSwitcher:
          {theme: look/theme, images: [{images: [.], changers: [{id: dark, sprite: icons/coin}]}]}
        ThemeFontSwitcher:
          theme: look/theme
          textToChange: [{text: Dark, defFont: {Font: {face: Roboto Thin}}, changers: [{id: Dark}]}]
        ThemeGameObjectSwitcher:
          {theme: look/theme, goToChanges: [{defGO: Light, objectToChanges: [{id: dark, object: Dark}]}]}
      children: [{name: Light}, {name: Dark, components: {Text: }}])");
  const ui::Image& image = Get<ui::Image>("Themed");
  RunUntilFilled();
  // SetTheme has stored dark by now, but the switchers read the theme on being enabled, so the
  // default green still shows. A switcher replaces red, green and blue and keeps the image's own
  // alpha, 80.
  EXPECT_EQ(image.GetColor().HexRgba(), "00FF0080");
  EXPECT_THAT(TakeLog(Log::Level::Error), testing::Each("Пустое значение темы у объекта Themed"));

  // Switching the object off and on makes the switchers read the theme again, now as dark.
  ObjectAt("Themed").SetActive(false);
  ObjectAt("Themed").SetActive(true);
  EXPECT_EQ(image.GetColor().HexRgba(), "0000FF80");
  EXPECT_EQ(image.GetSprite().Name(), "icons/coin");
  // The changer for Dark names no font, so defFont is what remains.
  EXPECT_EQ(Get<ui::Text>("//Dark").GetFont()->face, "Roboto Thin");
  EXPECT_TRUE(ObjectAt("//Dark").IsActive() && !ObjectAt("//Light").IsActive());
}

TEST_F(ConfigViews, AThemeOrATitleThatHoldsNoMembersIsAnError) {
  // The asset starts as light to show that a failed parse clears the theme and does not keep the
  // old one.
  assets.Write("data/look.yaml", "theme: {ThemeScriptableObject: {ThemeID: light}}");
  HoldOffers(R"({"look": "dark", "title": "Winter"})");
  LoadWithItems("look: {AdapterConfigJson: {idConfig: look}}", R"(
    - {name: Setter, components: {SetTheme: {config: items/look, theme: look/theme, setThemeOnConfigsInit: true}}}
    - {name: Title, components: {Text: {text: old}, ZubTextChanger: {zubDataKey: title}}})");
  RunUntilFilled();

  EXPECT_EQ(Asset<ThemeScriptableObject>::Load("look/theme")->ThemeID, "");
  EXPECT_THAT(TakeLog(Log::Level::Error),
              ElementsAre("The value of look is no JSON object",
                          "Ошибка парсинга у объекта Setter c конфигом look, "
                          "выставляем дефолтное значение"));
  EXPECT_EQ(Get<ui::Text>("Title").GetText(), "old");
  EXPECT_THAT(TakeLog(Log::Level::Exception), ElementsAre(HasSubstr("title")));
}

// Shared by the two tests below, so a change here affects both. The null entry (~) beside Flagged
// has to be skipped. Late starts off and the other objects start on, which makes both switching on
// and switching off visible.
constexpr const char* kAdminScene = R"(
    - name: Admin
      components:
        Text: {text: old}
        ZubBoolEnable: {zubDataKey: zero, obj: [Flagged, ~]}
        ZubEnableObject: {zubDataKey: close, objectKeys: [{Key: Cross, object: Cross}, {Key: text, object: Link}]}
        ZubTextChanger: {zubDataKey: title, toUpper: true}
        ZubParse:
        ZubTimer: {zubDataKey: wait, obj: [Late]}
        ZubCustomDataSet: {zubDataKey: close, OnSetStringEvent: [{target: Link, call: Text.SetText}]}
      children:
        - {name: Flagged}
        - {name: Cross}
        - {name: Link, components: {Text: {text: old}}}
        - {name: Late, active: false})";

TEST_F(ConfigViews, AdminComponentsReadTheTreeWhenEnabled) {
  Device::Current().language = SystemLanguage::ChineseTraditional;
  HoldOffers(R"({"zero": 0, "close": "'cross'", "title": {"ZH": "zh", "CN": "cn"}, "wait": 2.9})");
  // With game time stopped, Late can appear only if ZubTimer counts real time.
  Clock::SetScale(0);
  LoadScene(kAdminScene);

  // A present 0 leaves Flagged on; the next test shows that a missing value switches it off.
  EXPECT_TRUE(ObjectAt("//Flagged").IsActive());
  EXPECT_TRUE(ObjectAt("//Cross").IsActive() && !ObjectAt("//Link").IsActive());
  // For traditional Chinese ZH is chosen over CN, and toUpper turns its text zh into ZH.
  EXPECT_EQ(Get<ui::Text>("Admin").GetText(), "ZH");
  // Link's text is set although Link itself was just switched off, and the quotes around cross are
  // gone.
  EXPECT_EQ(Get<ui::Text>("//Link").GetText(), "cross");
  EXPECT_EQ(GameDev::Extensions::ZubParse::GetElement("absent"), "null");
  // The wait of 2.9 is cut to whole seconds: Late is still off at 1.9 and on at 2.1.
  RunSeconds(1.9);
  EXPECT_FALSE(ObjectAt("//Late").IsActive());
  RunSeconds(0.2);
  EXPECT_TRUE(ObjectAt("//Late").IsActive());
}

TEST_F(ConfigViews, AdminComponentsGetByWithoutAConfiguration) {
  LoadScene(kAdminScene);
  RunFrames();

  EXPECT_FALSE(ObjectAt("//Flagged").IsActive() || ObjectAt("//Cross").IsActive());
  EXPECT_EQ(Get<ui::Text>("Admin").GetText(), "old");
  // The missing value is handed on as an empty string, which replaces the old text, whereas
  // ZubTextChanger leaves its text alone.
  EXPECT_EQ(Get<ui::Text>("//Link").GetText(), "");
  // Without a value there is nothing to wait for, so Late appears within a few frames.
  EXPECT_TRUE(ObjectAt("//Late").IsActive());
}

}  // namespace
