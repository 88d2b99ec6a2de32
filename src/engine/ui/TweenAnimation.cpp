/*
 * Plays steps as functions of one time: OnFrame advances and folds the time, and Show sets the
 * properties for that moment. Prepare must come before Show, as it sorts the steps and gives each
 * a start value; Restart sees to that at the first play, and later plays reuse those values.
 */
#include "engine/ui/TweenAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"

namespace ui {

REGISTER_TYPE(TweenAnimation);

void TweenAnimation::Step::Describe(Fields& field) {
  field("property", property);
  field("target", target);
  field("from", from);
  field("to", to);
  field("at", at);
  field("duration", duration);
  field("ease", ease);
}

void TweenAnimation::Describe(Fields& field) {
  field("steps", steps);
  field("playOnEnable", playOnEnable);
  field("realTime", realTime);
  field("loop", loop);
  field("onComplete", onComplete);
  field.State("playing", playing);
  field.Operation("Play", [this] { Play(); });
  field.Operation("Restart", [this] { Restart(); });
  field.Operation("Complete", [this] { Complete(); });
}

void TweenAnimation::Play() {
  if (!playing) Restart();
}

void TweenAnimation::Restart() {
  if (!prepared) Prepare();
  playing = true;
  time = 0;
  Show(0);
}

void TweenAnimation::Complete() {
  // Cleared before the event, so that a listener may start the animation again.
  if (!std::exchange(playing, false)) return;
  Show(Length());
  onComplete.Raise();
}

void TweenAnimation::OnEnable() {
  if (playOnEnable) Restart();
}

void TweenAnimation::OnFrame() {
  if (!playing) return;
  time += realTime ? Clock::RealFrameTime() : Clock::FrameTime();
  const float length = Length();
  // A length of 0 completes even a loop, which also keeps fmod from dividing by 0.
  if (length <= 0 || (loop == Loop::None && time >= length)) return Complete();
  time = std::fmod(time, loop == Loop::PingPong ? 2 * length : length);
  // With PingPong and a length of 2, time 3 shows moment 1, on the way back. With Restart the time
  // stays below the length, so this leaves it as it is.
  Show(std::min(time, 2 * length - time));
}

void TweenAnimation::Prepare() {
  std::ranges::stable_sort(steps, {}, &Step::at);
  for (auto step = steps.begin(); step != steps.end(); ++step) {
    if (!step->target) step->target = &Object();
    TweenValue start{ValueOf(*step->target, step->property)};
    // The last match wins: after alpha steps to 1 at 0 s and to 0.5 at 1 s, one at 2 s without a
    // start begins at 0.5.
    for (auto earlier = steps.begin(); earlier != step; ++earlier) {
      if (earlier->target != step->target || earlier->property != step->property) continue;
      start = earlier->to;
      step->leads = false;
    }
    step->from = step->from.value_or(start);
  }
  prepared = true;
}

float TweenAnimation::Length() const {
  float length = 0;
  for (const Step& step : steps) length = std::max(length, step.at + step.duration);
  return length;
}

void TweenAnimation::Show(float moment) const {
  // Goes in order of `at`, so of the started steps that set one property, the last decides.
  for (const Step& step : steps) {
    if (!step.target || (moment < step.at && !step.leads)) continue;
    const float end = step.at + step.duration;
    const float share = moment >= end ? 1 : Eased(step.ease, InverseLerp(step.at, end, moment));
    SetValue(*step.target, step.property, glm::mix(step.from->numbers, step.to.numbers, share));
  }
}

}  // namespace ui
