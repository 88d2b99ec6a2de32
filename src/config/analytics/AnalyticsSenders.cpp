// Components that send an event, set up in the scene file, on a click, an enable or a disable.

#include <fmt/core.h>

#include <limits>

#include "config/analytics/AnalyticsWords.h"
#include "config/views/ViewBases.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/Application.h"

namespace ZeltDev::AnalyticsBridge {
namespace {

void EchoInEditor(const std::string& text) {
  if (Device::Current().isEditor) Log::Info("<color=#00AA00>[Analytics]:</color> " + text);
}

}  // namespace

struct PlainEvent {
  void Describe(Fields& field) { field("customEvent", customEvent); }

  void Send() const {
    AnaliticsBridge::LogEvent(customEvent);
    EchoInEditor(customEvent);
  }

  std::string customEvent = "Event";
};

struct EventWithData {
  void Describe(Fields& field) {
    field("customEvent", customEvent);
    field("key", key);
    field("value", value);
  }

  void Send() const {
    AnaliticsBridge::LogEventWithData(customEvent, {{key, value}});
    EchoInEditor(fmt::format("{}: {} - {}", customEvent, key, value));
  }

  std::string customEvent = "Event";
  std::string key = "key";
  std::string value = "value";
};

template <class Message>
class SendOnClick final : public AbstractButtonView {
 public:
  void Describe(Fields& field) override { message.Describe(field); }

 private:
  void OnButtonClicked() override { message.Send(); }

  Message message;
};

template <class Message>
class SendOnEnable final : public Component {
 public:
  void Describe(Fields& field) override { message.Describe(field); }

 private:
  void OnEnable() override { message.Send(); }

  Message message;
};

using LogEventButton = SendOnClick<PlainEvent>;
using LogEventOnEnable = SendOnEnable<PlainEvent>;
using LogEventWithDataButton = SendOnClick<EventWithData>;
using LogEventWithDataOnEnable = SendOnEnable<EventWithData>;
REGISTER_TYPE(LogEventButton);
REGISTER_TYPE(LogEventOnEnable);
REGISTER_TYPE(LogEventWithDataButton);
REGISTER_TYPE(LogEventWithDataOnEnable);

/// Sends an event with the words of `paramKeys`, after a delay that lets other components set them.
class CustomAnalyticsSender : public Component {
 public:
  void Describe(Fields& field) override {
    field("eventName", eventName);
    field("paramKeys", paramKeys);
    field("delay", delay);
    field("parameters", parameters);
    field.Operation("CustomSend", [this] { CustomSend(); });
  }

  void CustomSend() {
    if (parameters) parameters->SetParameters();
    if (delay <= std::numeric_limits<float>::denorm_min()) {
      Send();
    } else if (Object().IsActive()) {
      Start(SendLater());
    } else {
      CallAfter("Send", delay, [this] { Send(); });
    }
  }

 private:
  Routine SendLater() {
    co_await Wait::RealSeconds(delay);
    Send();
  }

  void Send() const {
    if (paramKeys.empty()) return AnaliticsBridge::LogEvent(eventName);
    TextMap data;
    AnaliticsBridge::LogEventWithData(eventName,
                                      AnalyticsDictionaryExtensions::TryAddWords(data, paramKeys));
  }

  std::string eventName;
  std::vector<std::string> paramKeys;
  /// Seconds.
  float delay = 0.15f;
  Asset<Parameters> parameters;
};
REGISTER_TYPE(CustomAnalyticsSender);

class ButtonCustomAnalyticsSender : public CustomAnalyticsSender {
  void OnCreate() override {
    Listen(GetComponent<ui::Button>().onClick, [this] { CustomSend(); });
  }
};
REGISTER_TYPE(ButtonCustomAnalyticsSender);

class CustomEnableAnalyticsSender final : public CustomAnalyticsSender {
  void OnEnable() override { CustomSend(); }
};
REGISTER_TYPE(CustomEnableAnalyticsSender);

class CustomDisableAnalyticsSender final : public CustomAnalyticsSender {
  void OnDisable() override { CustomSend(); }
};
REGISTER_TYPE(CustomDisableAnalyticsSender);

}  // namespace ZeltDev::AnalyticsBridge

class CustomButtonLogEventData final
    : public ZeltDev::AnalyticsBridge::ButtonCustomAnalyticsSender {};
REGISTER_TYPE(CustomButtonLogEventData);

/// Reports a screen a moment after it is shown, even if it is gone by then.
class ShowScreenAnalyticsSender final : public Component {
 public:
  void Describe(Fields& field) override {
    field("eventName", message.customEvent);
    field("key", message.key);
    field("value", message.value);
    field("delay", delay);
  }

 private:
  void OnEnable() override {
    Application::CallAfter(static_cast<float>(delay) / 1000, [held = message] { held.Send(); });
  }

  ZeltDev::AnalyticsBridge::EventWithData message{"Show_Screen", "Screen_Name", ""};
  /// Milliseconds of real time.
  int delay = 1000;
};
REGISTER_TYPE(ShowScreenAnalyticsSender);
