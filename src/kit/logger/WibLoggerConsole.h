#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"
#include "kit/logger/WibLogger.h"

namespace WibLogging {

/// The hidden on-screen log for testers: its store, and whether it is locked, hidden or shown.
class WibLoggerConsole final : public Component {
 public:
  struct Log {
    std::string timestamp;
    std::string message;
    std::string stackTrace;
    LogType type = LogType::Info;
    int logCount = 1;
  };

  static constexpr std::string_view version = "1.0.8";

  static inline Ref<WibLoggerConsole> Instance;
  /// Lets the kit's loggers feed the store directly until the kit is ready.
  static inline bool customCodeEnable = false;
  static inline bool customCodeIsInit = false;
  /// Armed by the tap target; the console then toggles once.
  static inline bool wibLoggerEnable = false;
  static inline bool enableConsole = true;

  /// Oldest first.
  static inline std::deque<Log> logs;
  /// Each message once, with its count.
  static inline std::deque<Log> collapsedLogs;

  static void ClearLogs();

  void Describe(Fields& field) override;

  bool IsVisible() const { return visible; }
  bool IsAskingForCode() const { return password; }

  /// Opens the window, and keeps it open on this device until Close.
  void Unlock();
  void Close();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void Enable();
  void FollowLog();

  bool visible = false;
  /// The access-code field is shown.
  bool password = false;
  Subscription following;
  /// Made when it is first needed.
  Ref<SceneObject> view;
};

}  // namespace WibLogging
