/*
 * Checks the commands that the other play tests rely on, using a tiny scene of its own: reading
 * the screen, dragging, clicking, typing and keys. The steps build on one another, as the button
 * opens the dialog that takes the text and then covers the button.
 */
#include <gmock/gmock.h>

#include "support/GameProcess.h"

namespace {

constexpr const char* kScene = R"(
- name: Canvas
  components: {Canvas: }
  children:
    - {name: Volume, components: {Rect: {anchor: Top, size: [200, 40]}, Slider: }}
    - name: Open
      components:
        Rect: {anchor: BottomLeft, size: [100, 40]}
        Button: {onClick: [{target: //Dialog, call: SetActive, with: true}]}
      children: [{name: Label, components: {Text: {text: "<b>Far</b> too long for so small a button"}}}]
    - name: Dialog
      active: false
      components: {Image: }
      children: [{name: Code, components: {Rect: {size: [200, 40]}, TextField: }}]
)";

TEST(WidgetCommands, TheDriverReadsAndUsesTheScreenLikeAPlayer) {
  const TempFolder assets;
  const TempFolder data;
  assets.LinkShippedAssets();
  assets.Write("scenes.yaml", "[Widgets]");
  assets.Write("scenes/Widgets.yaml", kScene);
  GameProcess game(data, {"--assets", assets.Path()});

  EXPECT_EQ(game.Do("screen")["widgets"][1], nlohmann::json::parse(R"({
    "path": "Canvas/Open", "kind": "Button", "text": "Far too long for so small a button",
    "rect": [0, 0, 100, 40], "interactable": true, "overflows": true})"));
  // The slider is 200 wide, so 50 to the right of its middle is 150 of 200, or 0.75.
  game.Do("drag //Volume 50 0");
  EXPECT_EQ(game.FieldsOf("Slider")["value"], 0.75);
  // The dialog is still inactive, so its field can't be clicked.
  EXPECT_EQ(game.Try("click //Code")["ok"], false);

  game.Do("click Canvas/Open/Label");
  game.Do("type \"a bc\"");
  game.Do("key Backspace down");
  EXPECT_EQ(game.FieldsOf("TextField")["text"], "a b");
  // The open dialog now lies over the button, and the error names what is in the way.
  EXPECT_THAT(game.Try("click //Open")["error"].dump(), testing::HasSubstr("Canvas/Dialog"));
}

}  // namespace
