/*
 * Fills three time displays. One reads the stored best when it is enabled, one writes the medal
 * limits once on creation, and one waits for Timer to report a win. Times reach the formatters in
 * Extentions as whole seconds.
 */
#include "race/clock/TimeViews.h"

#include "config/localization/Localizator.h"
#include "engine/platform/CompositeFormat.h"
#include "engine/ui/Text.h"
#include "race/clock/Extentions.h"
#include "race/clock/Timer.h"

namespace {

std::string TimeLine(const char* formatKey, int seconds) {
  return CompositeFormat(Localizator::Localize(formatKey), {Extentions::ToTimeString(seconds)});
}

}  // namespace

REGISTER_TYPE(ResultTimerView);
REGISTER_TYPE(ResultTimeUpdator);
REGISTER_TYPE(ResultTimeView);

void ResultTimerView::Describe(Fields& field) {
  AbstractTextView::Describe(field);
  field("mode", mode);
}

void ResultTimerView::OnEnable() {
  const float best = Records::BestTime(mode);
  // At 0 there is no record, and the empty string clears whatever text stood there.
  TextView->SetText(best > 0 ? Extentions::ToClockString(static_cast<int>(best)) : "");
}

void ResultTimeUpdator::Describe(Fields& field) {
  field("levelGameMode", levelGameMode);
  field("medalTimeView", medalTimeView);
  field("mode", mode);
}

void ResultTimeUpdator::OnCreate() {
  const GameMode shownMode = mode ? *mode : StoredGameMode();
  for (const auto& [medal, text] : medalTimeView) {
    // at() throws for a medal that the level's table lacks, so each medal listed in the view needs
    // a time there.
    const int seconds = levelGameMode->LevelTimeRequiered().MedalTime().at(medal);
    text->SetText(Extentions::ToTimeString(TimeRequiered::InMode(seconds, shownMode)));
  }
}

void ResultTimeView::Describe(Fields& field) {
  field("currentTimeView", currentTimeView);
  field("recordView", recordView);
  field("timer", timer);
}

void ResultTimeView::OnStart() {
  Listen(timer->onTimerEnd, [this](int time) { SetResult(time); });
}

void ResultTimeView::SetResult(int time) {
  // Timer stores a new best before it raises onTimerEnd, so after a record both lines show the
  // same time.
  recordView->SetText(TimeLine(RECORD_LOC_KEY, static_cast<int>(timer->recordTime())));
  currentTimeView->SetText(TimeLine(YOUR_TIME_LOC_KEY, time));
}
