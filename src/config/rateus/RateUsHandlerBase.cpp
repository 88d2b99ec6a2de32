/*
 * Spaces review prompts by a date kept in Settings and a flag shared by all handlers. On start a
 * handler reads the date and either destroys itself or lets its subclass set up the trigger.
 * Request then waits in a routine, shows the prompt and raises an event, on which each listening
 * handler saves the new date and destroys itself.
 */
#include "config/rateus/RateUsHandlerBase.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "config/rateus/RateUsCrossPlatform.h"
#include "engine/core/Log.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Settings.h"

namespace ZeltDev::RateUs::Example {
namespace {

constexpr const char* kLastDateKey = "LastDateRateUs";
constexpr const char* kLogTag = "<color=green>[Rate Us Handler]</color> ";
constexpr std::chrono::months kBetweenPrompts{6};
constexpr float kWaitingSeconds = 2;

/// The day is limited to the length of the month arrived in.
DateTime AddMonths(DateTime date, std::chrono::months count) {
  using namespace std::chrono;
  CalendarFields fields = date.Fields();
  // For 31 August 2023 the sum is February 2024, whose last day is 29, so the result is 29
  // February 2024.
  const year_month_day_last monthEnd = (year(fields.year) / fields.month + count) / last;
  fields.year = static_cast<int>(monthEnd.year());
  fields.month = static_cast<int>(static_cast<unsigned>(monthEnd.month()));
  fields.day = std::min(fields.day, static_cast<int>(static_cast<unsigned>(monthEnd.day())));
  return DateTime(fields);
}

DateTime LastPrompt() {
  const std::string text = Settings::GetString(kLastDateKey, DateTime().UsText());
  const std::optional<DateTime> date = DateTime::ParseUs(text);
  if (!date) {
    // Leaves OnStart before InitRateHandle, so a damaged date means that no trigger is set up.
    throw std::runtime_error(fmt::format("The saved entry '{}' is not a date", kLastDateKey));
  }
  return *date;
}

}  // namespace

void RateUsHandlerBase::Describe(Fields& field) {
  field("isDontDestroy", isDontDestroy);
  field("isNeedWaiting", isNeedWaiting);
  field.State("IsRequested", isRequested);
}

void RateUsHandlerBase::OnStart() {
  const DateTime last = LastPrompt();
  Log::Info(fmt::format("{}<color=yellow>Rate us already showing: date = {}</color", kLogTag,
                        last.UsText()));
  isRequested = AddMonths(last, kBetweenPrompts) > DateTime::LocalNow();
  if (isRequested) return Destroy();

  if (isDontDestroy) Object().KeepAcrossScenes();
  // May call Request at once; the routine's wait for the end of the frame leaves time for the
  // Listen below.
  InitRateHandle();
  Listen(onRateUsRequest, [this] { OnRequest(); });
}

void RateUsHandlerBase::OnRequest() {
  const std::string now = DateTime::LocalNow().UsText();
  Settings::SetString(kLastDateKey, now);
  Settings::Save();
  Log::Info(fmt::format("{}<color=green>Rate Us is showing: date = {}</color>", kLogTag, now));
  Destroy();
}

void RateUsHandlerBase::Request() {
  // A second call while the first still waits changes nothing.
  if (pending.IsRunning()) return;
  pending = RoutineHandle(RequestWhenAllowed());
  pending.RunFirstStep();
}

Routine RateUsHandlerBase::RequestWhenAllowed() const {
  // By then every handler that starts in this frame listens, and so records the date.
  co_await Wait::EndOfFrame();
  while (!HasAppear) co_await Wait::NextFrame();
  if (isNeedWaiting) co_await Wait::RealSeconds(kWaitingSeconds);
  // Several handlers can finish waiting together; the first sets the shared flag and the rest stop
  // here.
  if (std::exchange(isRequested, true)) co_return;
  RateUsCrossPlatform::RequestRateUs();
  // Comes last, because OnRequest destroys the handler whose routine this is.
  onRateUsRequest.Raise();
}

}  // namespace ZeltDev::RateUs::Example
