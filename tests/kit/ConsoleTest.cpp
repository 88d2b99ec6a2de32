/*
 * Drives the in-game log console through its scene objects: taps on a logging button, the code
 * field, and the window's own controls. Settings, the console's static members and the visible
 * rows show the outcome. Each helper runs frames after acting, so that the console has caught up
 * before a check.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "kit/logger/WibLoggerConsole.h"
#include "support/SceneTest.h"

namespace {

using Console = WibLogging::WibLoggerConsole;
using testing::ElementsAre;

class ConsoleTest : public SceneTest {
 protected:
  void Start() {
    LoadScene(R"(
- {name: WibLogger, components: {WibLoggerConsole: }}
- {name: Target, components: {Image: , Button: , ButtonLogger: }}
)");
    RunFrames(2);
  }

  void Click(const std::string& path, int times = 1) {
    // The clicks of one call all fall between two frames.
    for (int i = 0; i < times; ++i) Get<ui::Button>(path).onClick.Raise();
    RunFrames(2);
  }

  void Type(const std::string& code) {
    Get<ui::TextField>("//CodeField").SetText(code);
    RunFrames(2);
  }

  // An object that does not exist counts as hidden.
  static bool IsShown(const std::string& name) {
    const SceneObject* object = Scenes::FindByPath("//" + name);
    return object && object->IsActive();
  }

  std::vector<std::string> ShownRows() {
    RunFrames();
    std::vector<std::string> texts;
    for (const ui::Text* text : ObjectAt("//Rows").FindInChildren<ui::Text>()) {
      if (text->IsActiveAndEnabled()) texts.push_back(text->GetText());
    }
    return texts;
  }
};

TEST_F(ConsoleTest, SixTapsAndTheCodeOpenItAndCloseLocksItAgain) {
  Start();
  Click("Target", 5);
  // Switching the button off and on restarts the tap count; otherwise five and five would pass the
  // six needed.
  ObjectAt("Target").SetActive(false);
  ObjectAt("Target").SetActive(true);
  Click("Target", 5);
  EXPECT_FALSE(IsShown("CodeField"));
  Click("Target");
  Type("plumtex7@4");
  EXPECT_TRUE(IsShown("CodeField"));
  Log::Info("while locked");

  // The completed code opens the window. The line logged while it was locked is not among the
  // rows.
  Type("plumtex7@41");
  Log::Info("Привет");
  EXPECT_THAT(ShownRows(), ElementsAre("Привет"));
  EXPECT_EQ(Settings::GetString("WibLogger"), "true");

  // Six taps now hide the window and six more bring it back, with no code asked and the line from
  // between not kept.
  Click("Target", 6);
  EXPECT_FALSE(IsShown("Window") || IsShown("CodeField"));
  Log::Info("while hidden");
  Click("Target", 6);
  EXPECT_THAT(ShownRows(), ElementsAre("Привет"));

  // Close, unlike hiding, locks the console, so the next six taps lead to the code field.
  Click("//Close");
  Click("Target", 6);
  EXPECT_FALSE(IsShown("Window"));
  EXPECT_TRUE(IsShown("CodeField"));
}

TEST_F(ConsoleTest, AnUnlockedDeviceStartsWithTheWindowAndItsControlsWork) {
  // Must be stored before Start, so that the console finds it when the scene loads.
  Settings::SetString("WibLogger", "true");
  Start();
  for (const char* text : {"again", "once", "again"}) Log::Warning(text);
  Get<ui::Toggle>("//Collapse").SetIsOn(true);
  // Collapsed rows alternate between a text and how often it came.
  EXPECT_THAT(ShownRows(), ElementsAre("again", "2", "once", "1"));
  Click("//Clear");
  EXPECT_THAT(ShownRows(), ElementsAre());

  Get<ui::Toggle>("//Size").SetIsOn(false);
  RunFrames(2);
  EXPECT_EQ(Get<ui::Rect>("//Window").Size(), Vec2(600, 640));

  Log::Info("dropped");
  Console::enableConsole = false;
  RunFrames();
  EXPECT_FALSE(IsShown("Window"));
  EXPECT_TRUE(Console::logs.empty());
}

TEST_F(ConsoleTest, TheStoreKeepsTheLast300AndSplitsOffTimeStamps) {
  Start();
  Device::Current().isEditor = true;
  Console::customCodeEnable = true;
  const auto logger = WibLogging::WibLogger::GetInstance("[tag]");
  // This logs 301 lines, so "0" drops out and "1" is the oldest left.
  for (int i = 0; i <= 300; ++i) logger.Log(std::to_string(i));
  EXPECT_EQ(Console::logs.size(), 300u);
  EXPECT_EQ(Console::logs.front().message, "[tag] 1");
  EXPECT_THAT(Console::logs.front().timestamp, testing::MatchesRegex(R"(\[[-0-9: ]{19}\] )"));

  // Brackets alone make no time stamp.
  logger.HandleLog("[this is no date at all] text", "", Log::Level::Error);
  EXPECT_EQ(Console::logs.back().timestamp, "");
}

}  // namespace
