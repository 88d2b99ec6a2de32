/*
 * Counts down in a routine and turns the time left into text. Timer raises OnTick, a view listens
 * while it is enabled, and its View method formats the span with FormatSpan. The seconds left
 * outlive the routine, so a timer that is disabled and enabled again goes on from where it
 * stopped.
 */
#include "services/ui/OfferTimer.h"

#include <fmt/core.h>

#include <algorithm>

namespace ZeltDev::OfferTemplates {

REGISTER_TYPE_AS(Timer, "OfferTimer");
REGISTER_TYPE(TimerView);
REGISTER_TYPE(FormatedTimerView);

namespace {

// For 90061 seconds, d, h, m and s each give 1. Days are the only part that does not wrap round.
std::optional<std::int64_t> ComponentOf(TimeSpan span, char letter) {
  const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
  if (letter == 's') return seconds % 60;
  if (letter == 'm') return seconds / 60 % 60;
  if (letter == 'h') return seconds / 3600 % 24;
  if (letter == 'd') return seconds / 86400;
  return std::nullopt;
}

std::string FormatSpan(TimeSpan span, std::string_view pattern) {
  std::string text;
  while (!pattern.empty()) {
    const char first = pattern.front();
    std::size_t used = 1;
    if (const auto value = ComponentOf(span, first)) {
      // A run that reaches the end of the pattern gives npos, which min turns into the length
      // left. The run's length is the least number of digits: 7 under "mm" becomes "07", while 123
      // under "dd" stays whole.
      used = std::min(pattern.find_first_not_of(first), pattern.size());
      text += fmt::format("{:0{}}", *value, used);
    } else if (first == '\\') {
      text += pattern.substr(used++, 1);
    } else if (first == '\'' || first == '"') {
      // Without a closing quote, the rest of the pattern is taken as quoted.
      const std::string_view quoted = pattern.substr(1, pattern.find(first, 1) - 1);
      text += quoted;
      used = quoted.size() + 2;
    } else {
      text += first;
    }
    // A lone backslash or an unclosed quote counts one character more than is left, hence the
    // limit.
    pattern.remove_prefix(std::min(used, pattern.size()));
  }
  return text;
}

}  // namespace

void Timer::Describe(Fields& field) {
  field("OnFiveSecondsLeft", OnFiveSecondsLeft);
  field("startValue", startValue);
  field.State("tempValue", tempValue);
}

void Timer::OnCreate() {
  tempValue = static_cast<float>(startValue);
  countdown = Start(CountDown());
}

void Timer::OnEnable() {
  // OnCreate may have started the routine already; a second one would count twice as fast.
  if (!countdown) countdown = Start(CountDown());
}

void Timer::OnDisable() {
  if (countdown) countdown->Stop();
  countdown.reset();
}

Routine Timer::CountDown() {
  while (tempValue > 0) {
    // The exact comparison holds because a whole start value goes down in steps of 1. A timer that
    // starts below 5 does not raise this.
    if (tempValue == 5) OnFiveSecondsLeft.Raise();
    tempValue -= TICK;
    // The tick comes before the wait, so a start value of 10 first reports 9.
    OnTick.Raise(std::chrono::seconds(static_cast<int>(tempValue)));
    co_await Wait::RealSeconds(TICK);
  }
}

void AbstractTimerView::Describe(Fields& field) {
  field("timer", timer);
}

void AbstractTimerView::OnEnable() {
  ListenWhileEnabled(timer->OnTick, [this](TimeSpan left) { View(left); });
}

void TimerView::Describe(Fields& field) {
  AbstractTimerView::Describe(field);
  field("view", view);
}

void TimerView::View(TimeSpan left) {
  view->SetText(fmt::format(TIMER, FormatSpan(left, "mm"), FormatSpan(left, "ss")));
}

void FormatedTimerView::Describe(Fields& field) {
  AbstractTimerView::Describe(field);
  field("view", view);
  field("format", format);
}

void FormatedTimerView::View(TimeSpan left) {
  view->SetText(FormatSpan(left, format));
}

}  // namespace ZeltDev::OfferTemplates
