/*
 * Switches toggles that write into one shared text and checks that text after each step.
 */
#include "frontend/widgets/TextUpdators.h"
#include "support/SceneTest.h"

namespace {

using TextUpdatorsTest = SceneTest;

TEST_F(TextUpdatorsTest, TogglesCopyTheirSourceIntoTheSharedText) {
  assets.Write("data/texts.yaml", R"(
shared: {IngoingUpdatableText: {defaultIngoing: {IngoingText: {text: default}}}}
plain: {IngoingText: {text: plain}}
red: {IngoingText: {text: red}}
blue: {IngoingText: {text: blue}})");
  LoadScene(R"(
- name: Plain
  components: {Toggle: ~, ToggleIngoingTextUpdator: {updatableText: texts/shared, ingoingText: texts/plain}}
- name: Painted
  components:
    Toggle:
    ToggleSelectCheckToggleCollection:
      updatableText: texts/shared
      toggleTosCollection: {/Red: texts/red, /Blue: texts/blue}
- {name: Red, components: {Toggle: {isOn: true}}}
- {name: Blue, components: {Toggle: {isOn: true}}})");
  const auto shared = Asset<IngoingUpdatableText>::Load("texts/shared");
  EXPECT_EQ(shared->Text(), "default");

  // The steps build on each other, since the text keeps its last value. Switching a toggle off
  // writes nothing, so plain stays. Painted gives blue while Red and Blue are both on, and also in
  // the last step, when both are off.
  const std::tuple<const char*, bool, const char*> steps[] = {
      {"Painted", true, "blue"}, {"Plain", true, "plain"}, {"Painted", false, "plain"},
      {"Red", false, "plain"},   {"Blue", false, "plain"}, {"Painted", true, "blue"}};
  for (const auto& [toggle, on, text] : steps) {
    Get<ui::Toggle>(toggle).SetIsOn(on);
    EXPECT_EQ(shared->Text(), text) << toggle;
  }
}

}  // namespace
