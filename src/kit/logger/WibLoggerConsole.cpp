#include "kit/logger/WibLoggerConsole.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Template.h"

namespace WibLogging {
namespace {

constexpr std::string_view kUnlockedKey = "WibLogger";

}  // namespace

REGISTER_TYPE(WibLoggerConsole);

void WibLoggerConsole::ClearLogs() {
  logs.clear();
  collapsedLogs.clear();
}

void WibLoggerConsole::Describe(Fields& field) {
  field.State("visible", visible);
  field.State("password", password);
}

void WibLoggerConsole::Unlock() {
  password = false;
  visible = true;
  Settings::SetString(kUnlockedKey, "true");
  Settings::Save();
  FollowLog();
}

void WibLoggerConsole::Close() {
  Settings::Delete(kUnlockedKey);
  visible = false;
}

void WibLoggerConsole::OnCreate() {
  if (!BecomeLastingInstance(Instance) || !enableConsole) return;
  visible = Settings::Has(kUnlockedKey);
  if (visible) FollowLog();
}

void WibLoggerConsole::OnFrame() {
  if (enableConsole) return;
  visible = false;
  password = false;
  ClearLogs();
}

void WibLoggerConsole::OnLateFrame() {
  if (enableConsole && wibLoggerEnable) Enable();
  if (!view && (visible || password)) {
    view = &Asset<Template>::Load("kit/console")->Instantiate(&Object());
  }
}

void WibLoggerConsole::Enable() {
  following.End();
  wibLoggerEnable = false;
  if (Settings::Has(kUnlockedKey)) {
    visible = !visible;
    if (visible) FollowLog();
  } else {
    password = !password;
  }
}

void WibLoggerConsole::FollowLog() {
  following = ::Log::onEntry.Subscribe(
      [](const ::Log::Entry& entry) { WibLogger::Logger.HandleLog(entry.text, "", entry.level); });
}

}  // namespace WibLogging
