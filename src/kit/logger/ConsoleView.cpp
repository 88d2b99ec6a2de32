// What the log console shows. It is laid out in pixels, from the screen's size.

#include "engine/platform/Device.h"
#include "engine/scene/Template.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextField.h"
#include "kit/logger/WibLoggerConsole.h"

namespace WibLogging {
namespace {

using Console = WibLoggerConsole;

Color ColorOf(LogType type) {
  if (type == LogType::Error || type == LogType::Exception) return {1, 0, 0};
  return type == LogType::Warning ? Color{1, 0.92156863f, 0.015686275f} : kWhite;
}

/// Shows the access-code field or the window, as the console's state asks.
class ConsoleView final : public Component {
 public:
  void Describe(Fields& field) override {
    field("accessCode", accessCode);
    field("codeField", codeField);
    field("window", window);
  }

 private:
  void OnLateFrame() override {
    Console& console = *Console::Instance;
    if (console.IsAskingForCode() && codeField->GetText() == accessCode) {
      codeField->SetText("");
      console.Unlock();
    }
    codeField->Object().SetActive(console.IsAskingForCode());
    window->SetActive(console.IsVisible() && !console.IsAskingForCode());
    if (console.IsAskingForCode()) PlaceCodeField();
  }

  void PlaceCodeField() const {
    const glm::ivec2 screen = Device::ScreenSize();
    auto& rect = codeField->GetComponent<ui::Rect>();
    rect.SetPosition({screen.x / 150, -(screen.y / 100)});
    rect.SetSizeDelta({screen.x / 7, screen.y / 20});
  }

  std::string accessCode;
  Ref<ui::TextField> codeField;
  Ref<SceneObject> window;
};

/// One entry of the list: as high as its text, or as its count's box.
class ConsoleRow final : public ui::Element {
 public:
  void Describe(Fields& field) override {
    field("label", label);
    field("count", count);
  }

  /// A `boxSize` of 0 hides the count.
  void Show(const std::string& text, const Console::Log& entry, float boxSize) {
    label->SetText(text);
    label->SetColor(ColorOf(entry.type));
    label->GetComponent<ui::Rect>().SetSizeDelta({-boxSize, 0});
    count->SetText(std::to_string(entry.logCount));
    SceneObject& box = *count->Object().Parent();
    box.GetComponent<ui::Rect>().SetSizeDelta(Vec2(boxSize));
    box.SetActive(boxSize > 0);
    minHeight = boxSize;
  }

  void Fit(ui::Rect& rect, Vec2 parentSize) override {
    const Vec2 text = ui::FitRect(label->GetComponent<ui::Rect>(), rect.SizeIn(parentSize));
    rect.ImposeLength(1, std::max(text.y, minHeight));
  }

 private:
  Ref<ui::Text> label;
  Ref<ui::Text> count;
  float minHeight = 0;
};

/// Lets a drag on its object move the object's parent.
class ConsoleTitleBar final : public Component, public ui::DragReceiver {
 private:
  void OnDrag(const ui::PointerEvent& event) override {
    auto& window = Object().Parent()->GetComponent<ui::Rect>();
    window.SetPosition(window.Position() + event.delta);
  }
};

/// The list of messages between a title bar and a row of controls.
class ConsoleWindow final : public Component {
 public:
  enum class WindowSize { FullScreen, HalfSize };

  void Describe(Fields& field) override {
    field("margin", margin);
    field("titleBar", titleBar);
    field("list", list);
    field("toolbar", toolbar);
    field("sizeLabel", sizeLabel);
    field("rowParent", rowParent);
    field("rowTemplate", rowTemplate);
    field.State("windowSize", windowSize);
    field.State("isCollapsed", isCollapsed);
    field.State("showStackTrace", showStackTrace);
    field.Operation<bool>("SetFullScreen", [this](bool on) { SetFullScreen(on); });
    field.Operation<bool>("SetCollapsed", [this](bool on) { isCollapsed = on; });
    field.Operation<bool>("SetStackTrace", [this](bool on) { showStackTrace = on; });
    field.Operation("Clear", Console::ClearLogs);
    field.Operation("Close", [] { Console::Instance->Close(); });
  }

 private:
  void OnCreate() override {
    auto& rect = GetComponent<ui::Rect>();
    rect.SetPosition({margin, -margin});
    rect.SetSizeDelta(Device::ScreenSize() - 2 * margin);
  }

  void OnEnable() override { OnLateFrame(); }

  void OnLateFrame() override {
    auto& rect = GetComponent<ui::Rect>();
    rect.SetSizeDelta(SizeAfter(rect.SizeDelta()));
    Arrange(rect.SizeDelta().x);
    FillRows(rect.SizeDelta().x);
  }

  void SetFullScreen(bool on) {
    windowSize = on ? WindowSize::FullScreen : WindowSize::HalfSize;
    sizeLabel->SetText(on ? "FS" : "1/2");
  }

  /// Leaves room for a banner below the window.
  Vec2 SizeAfter(Vec2 current) const {
    const Vec2 whole = Device::ScreenSize() - 2 * margin;
    const Vec2 half = glm::floor(Device::ScreenSize() / 2.f) - 2 * margin;
    const bool isHalf = windowSize == WindowSize::HalfSize;
    if (Device::ScreenOrientation() == Device::Orientation::Portrait) {
      return {current.x, isHalf ? half.y : whole.y - current.y / 15};
    }
    return {isHalf ? half.x : whole.x, whole.y - current.x / 15};
  }

  void Arrange(float width) const {
    const float titleHeight = std::floor(Device::ScreenSize().x / 20);
    const float controlHeight = width / 15;
    titleBar->SetSizeDelta({0, titleHeight});
    toolbar->SetSizeDelta({0, controlHeight});
    list->SetSizeDelta({0, -titleHeight - controlHeight});
    list->SetPosition({0, (controlHeight - titleHeight) / 2});
    for (ui::Text* text : toolbar->Object().FindInChildren<ui::Text>()) {
      text->SetSize(std::floor(controlHeight / 2));
    }
  }

  void FillRows(float width) {
    const std::deque<Console::Log>& entries = isCollapsed ? Console::collapsedLogs : Console::logs;
    while (rows.size() < entries.size()) {
      rows.emplace_back(&rowTemplate->Instantiate(rowParent.Get()).GetComponent<ConsoleRow>());
    }
    for (size_t i = 0; i < rows.size(); ++i) {
      rows[i]->Object().SetActive(i < entries.size());
      if (i < entries.size()) {
        rows[i]->Show(TextOf(entries[i]), entries[i], isCollapsed ? width / 20 : 0);
      }
    }
  }

  std::string TextOf(const Console::Log& entry) const {
    if (showStackTrace) return entry.stackTrace;
    return isCollapsed ? entry.message : entry.timestamp + entry.message;
  }

  /// Between the window and the screen's edges, in pixels.
  float margin = 20;
  Ref<ui::Rect> titleBar;
  Ref<ui::Rect> list;
  Ref<ui::Rect> toolbar;
  Ref<ui::Text> sizeLabel;
  Ref<SceneObject> rowParent;
  Asset<Template> rowTemplate;

  WindowSize windowSize = WindowSize::FullScreen;
  bool isCollapsed = false;
  bool showStackTrace = false;
  std::vector<Ref<ConsoleRow>> rows;
};

REGISTER_TYPE(ConsoleView);
REGISTER_TYPE(ConsoleRow);
REGISTER_TYPE(ConsoleTitleBar);
REGISTER_TYPE(ConsoleWindow);

}  // namespace
}  // namespace WibLogging
