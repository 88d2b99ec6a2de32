#pragma once

#include <map>
#include <string>

#include "engine/platform/DateTime.h"
#include "engine/platform/Http.h"
#include "engine/scene/Component.h"

namespace ZeltDev::DailyBonusManager {

/// The time service's answer.
struct ServerTime {
  /// Fails when `json` is no JSON object.
  static ServerTime Parse(const std::string& json);

  void Describe(Fields& field);

  std::string id;
  std::string currentDateTime;
  std::string utcOffset;
  bool isDayLightSavingsTime = false;
  std::string dayOfTheWeek;
  std::string timeZoneName;
  std::string currentFileTime;
  int ordinalDate = 0;
  std::string serviceResponse;
};

class IDateTimeUTCRequestManager {
 public:
  virtual ~IDateTimeUTCRequestManager() = default;

  virtual const std::string& URL() const = 0;
  virtual void Request() = 0;
};

/// Asks a time service for the date, once per run. It outlasts every scene.
class DateTimeUTCRequestManager final : public Component, public IDateTimeUTCRequestManager {
 public:
  /// Whether the service has answered, and the real time since launch at which it did.
  static inline bool IsLoadedConfig = false;
  static inline double ConfigLoadTimeSinceStartup = 0;
  static inline Event<DateTime> onSendDate;

  /// In UTC, as it was when the service answered. Fails when there is no instance.
  static DateTime CurrentDateTime();

  void Describe(Fields& field) override;

  const std::string& URL() const override { return url; }
  void Request() override;

 private:
  void OnCreate() override { BecomeLastingInstance(instance); }
  void OnStart() override { Request(); }

  Routine GetRequest(std::string pathSuffix, std::map<std::string, std::string> parameters);
  void GetReqests(const std::string& pathSuffix);
  void HandleResponse(const std::string& address, const Http::Response& response);
  void GetServerTime(const std::string& response);

  static inline Ref<DateTimeUTCRequestManager> instance;

  std::string url;
  /// Sends at once and is called back, instead of polling in a routine.
  bool requestThroughAsync = false;
  DateTime currentDateTime = DateTime::UtcNow();
  ServerTime serverTime;
};

}  // namespace ZeltDev::DailyBonusManager
