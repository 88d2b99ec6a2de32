/*
 * Fetches the date from a time service and publishes it through static state and an event. The
 * request runs either as a polling routine or with a callback, and both ways end in
 * HandleResponse, which passes a usable body on to GetServerTime. Until that succeeds, the date is
 * the device's, taken when the object was made.
 */
#include "services/bonus/DateTimeUTCRequestManager.h"

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Json.h"

namespace ZeltDev::DailyBonusManager {

ServerTime ServerTime::Parse(const std::string& json) {
  const Json answer = Json::Parse(json);
  if (!answer.IsObject()) throw std::invalid_argument("The time service's answer is no object");
  // The ordinal date is read as text, and becomes 0 when that is no number.
  return {.id = answer["id"].Value(),
          .currentDateTime = answer["currentDateTime"].Value(),
          .utcOffset = answer["utcOffset"].Value(),
          .isDayLightSavingsTime = answer["isDayLightSavingsTime"].AsBool(),
          .dayOfTheWeek = answer["dayOfTheWeek"].Value(),
          .timeZoneName = answer["timeZoneName"].Value(),
          .currentFileTime = answer["currentFileTime"].Value(),
          .ordinalDate = ParseNumber<int>(answer["ordinalDate"].Value()).value_or(0),
          .serviceResponse = answer["serviceResponse"].Value()};
}

void ServerTime::Describe(Fields& field) {
  field.State("id", id);
  field.State("currentDateTime", currentDateTime);
  field.State("utcOffset", utcOffset);
  field.State("isDayLightSavingsTime", isDayLightSavingsTime);
  field.State("dayOfTheWeek", dayOfTheWeek);
  field.State("timeZoneName", timeZoneName);
  field.State("currentFileTime", currentFileTime);
  field.State("ordinalDate", ordinalDate);
  field.State("serviceResponse", serviceResponse);
}

REGISTER_TYPE(DateTimeUTCRequestManager);

DateTime DateTimeUTCRequestManager::CurrentDateTime() {
  if (!instance) Log::Error("ОБъект DateTimeUTCRequestManager не создан");
  // This value stands still between answers. Once the service has answered, the present is this
  // plus the real time since ConfigLoadTimeSinceStartup: an answer of 12:00:00 at 5 s means
  // 12:01:00 at 65 s.
  return instance->currentDateTime;
}

void DateTimeUTCRequestManager::Describe(Fields& field) {
  field("url", url);
  field("requestThroughAsync", requestThroughAsync);
  field.State("currentDateTime", currentDateTime.IsoText());
  field.State("serverTime", serverTime);
  field.State("IsLoadedConfig", IsLoadedConfig);
  field.State("ConfigLoadTimeSinceStartup", ConfigLoadTimeSinceStartup);
}

void DateTimeUTCRequestManager::Request() {
  if (requestThroughAsync) {
    GetReqests("");
  } else {
    Start(GetRequest("", {}));
  }
}

// Both arguments are taken by value because the routine resumes frames later, when the temporaries
// that Request passes are gone.
Routine DateTimeUTCRequestManager::GetRequest(std::string pathSuffix,
                                              std::map<std::string, std::string> parameters) {
  co_await Wait::NextFrame();
  std::string address = url + pathSuffix;
  for (const auto& [key, value] : parameters) {
    // The first parameter follows a '?', the later ones an '&', so a=1 and b=2 append "?a=1&b=2".
    // An address that already has a query is continued with '&'.
    address += fmt::format("{}{}={}", Contains(address, "?") ? '&' : '?', key, value);
  }
  const std::shared_ptr<const Http::Response> response = Http::Send({.url = address});
  while (!response->done) co_await Wait::NextFrame();
  HandleResponse(address, *response);
}

void DateTimeUTCRequestManager::GetReqests(const std::string& pathSuffix) {
  const std::string address = url + pathSuffix;
  // The answer may arrive after this object is gone; the reference can be tested for that, where a
  // bare `this` would dangle.
  const Ref<DateTimeUTCRequestManager> self = this;
  Http::Send({.url = address}, [self, address](const Http::Response& response) {
    if (self) self->HandleResponse(address, response);
  });
}

void DateTimeUTCRequestManager::HandleResponse(const std::string& address,
                                               const Http::Response& response) {
  // A failure is logged and not retried here. The date and IsLoadedConfig keep their values, so
  // the date in use before stays in use.
  if (!response.error.empty()) {
    Log::Info(fmt::format("[Webrequest] error on url={}; error={}", address, response.error));
  } else if (response.status == 400 || response.status == 502) {
    Log::Info(fmt::format("[Webrequest] error {}", response.body));
  } else {
    Log::Info(fmt::format("[Webrequest] successful={}", response.body));
    GetServerTime(response.body);
  }
}

void DateTimeUTCRequestManager::GetServerTime(const std::string& response) {
  if (response.empty()) return;
  serverTime = ServerTime::Parse(response);
  const std::optional<DateTime> date = DateTime::ParseIsoToUtc(serverTime.currentDateTime);
  // By now `serverTime` holds the new answer, but the date, the flag and the load time are still
  // the old ones, and no event is raised.
  if (!date) throw std::invalid_argument("The time service's answer holds no date");

  currentDateTime = *date;
  IsLoadedConfig = true;
  ConfigLoadTimeSinceStartup = Clock::RealTime();
  // Raised last, so that a listener that reads the static members already finds them updated.
  onSendDate.Raise(currentDateTime);
}

}  // namespace ZeltDev::DailyBonusManager
