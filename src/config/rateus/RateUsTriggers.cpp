// The components that decide when to ask for a review.

#include "config/analytics/SessionCount.h"
#include "config/rateus/RateUsCrossPlatform.h"
#include "config/rateus/RateUsHandlerBase.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace ZeltDev::RateUs::Example {

/// Asks after a number of sessions.
class SessionCounterRateUs final : public RateUsHandlerBase {
 public:
  void Describe(Fields& field) override {
    RateUsHandlerBase::Describe(field);
    field("sessionNumberAfterWhichShowRateUs", sessionNumberAfterWhichShowRateUs);
    field.State("countSession", countSession);
  }

 private:
  void InitRateHandle() override {
    countSession = CountSession();
    if (countSession >= sessionNumberAfterWhichShowRateUs) Request();
  }

  int sessionNumberAfterWhichShowRateUs = 5;
  int countSession = 0;
};
REGISTER_TYPE(SessionCounterRateUs);

/// Asks after some minutes of game time.
class TimerRateUs final : public RateUsHandlerBase {
 public:
  void Describe(Fields& field) override {
    RateUsHandlerBase::Describe(field);
    field("minutesCount", minutesCount);
    field("isAllSessions", isAllSessions);
    field.State("currentTime", currentTime);
  }

 private:
  static constexpr const char* kTimeKey = "timeRate";

  void InitRateHandle() override {
    currentTime = isAllSessions ? Settings::GetFloat(kTimeKey) : 0;
    Start(CountTime());
  }

  void OnDestroy() override {
    if (isAllSessions) Settings::SetFloat(kTimeKey, currentTime);
    RateUsHandlerBase::OnDestroy();
  }

  Routine CountTime() {
    while (currentTime < static_cast<float>(minutesCount) * 60) {
      currentTime += Clock::FrameTime();
      co_await Wait::NextFrame();
    }
    currentTime = 0;
    Request();
  }

  int minutesCount = 15;
  /// Whether the time adds up across scenes and runs.
  bool isAllSessions = false;
  /// Seconds counted so far.
  float currentTime = 0;
};
REGISTER_TYPE(TimerRateUs);

/// Asks when an event calls it, once per version of the game, after enough time and sessions.
class RateUsExample final : public Component {
 public:
  void Describe(Fields& field) override {
    field("minimumTimeSinceStartup", minimumTimeSinceStartup);
    field("minimumSession", minimumSession);
    field.Operation("TryAndShowRateUs", [this] { TryAndShowRateUs(); });
  }

  void TryAndShowRateUs() const {
    if (const char* refusal = Refusal()) return Log::Info(refusal);
    Log::Info("Rate US: Отправка запроса на показ!");
    RateUsCrossPlatform::RequestRateUs();
    Settings::SetString(kVersionKey, Device::Current().appVersion);
  }

 private:
  static constexpr const char* kVersionKey = "LAST_SHOW_APP_VERSION";
  static constexpr const char* kSessionKey = "SESSION_NUMBER";

  void OnStart() override { CountSession(kSessionKey); }

  /// Null when the moment is right.
  const char* Refusal() const {
    const std::string shownIn = Settings::GetString(kVersionKey);
    if (!shownIn.empty() && shownIn == Device::Current().appVersion) {
      return "Rate us: Уже показывали в этой версии!";
    }
    if (Clock::RealTime() < minimumTimeSinceStartup) {
      return "Rate us: Не прошло достаточно времени!";
    }
    if (Settings::GetInt(kSessionKey) < minimumSession) {
      return "Rate us: Не прошло достаточно сессий!";
    }
    return nullptr;
  }

  /// Seconds of real time.
  float minimumTimeSinceStartup = 10;
  int minimumSession = 2;
};
REGISTER_TYPE(RateUsExample);

}  // namespace ZeltDev::RateUs::Example
