/*
 * Turns race results into progress towards the next level and keeps level, progress and stage in
 * the settings. AddRace changes the loaded copy in memory, so its result lasts only if Save
 * follows.
 */
#include "frontend/experience/Experience.h"

#include "config/prefs/PlayerPrefsHelper.h"
#include "config/prefs/SavedValues.h"
#include "engine/core/Integers.h"
#include "engine/platform/Settings.h"

namespace {

float GainForTime(float seconds, float stage) {
  const float par = stage <= 10 ? 75 - 5 * stage : 30;
  // At stage 2 the par is 65 seconds, and a run of 45 gains (20 / 20 + 0.5) / 2 = 0.75.
  return seconds <= par ? ((par - seconds) / 20 + 0.5f) / stage : 1 / ((seconds - par) * stage);
}

}  // namespace

Experience Experience::Load() {
  return {.level = Saved::Int(LEVEL_KEY, 1),
          .progress = Saved::Float(LEVEL_TO_UP_KEY),
          .stage = std::max(Saved::Int(STAGE_KEY, 1), 1)};
}

void Experience::Save() const {
  const Settings::Transaction together;
  PlayerPrefsHelper::SetInt(LEVEL_KEY, level);
  PlayerPrefsHelper::SetFloat(LEVEL_TO_UP_KEY, progress);
  PlayerPrefsHelper::SetInt(STAGE_KEY, stage);
}

void Experience::AddRace(GameMode mode, float seconds, int place) {
  if (mode == GameMode::SoloSprintRace) {
    progress += GainForTime(seconds, static_cast<float>(stage));
  } else if (place > 0 && (mode == GameMode::SprintRace || mode == GameMode::SoloCarRace)) {
    // Stage 2 and place 3 add a sixth. The 64-bit product cannot overflow.
    progress += 1 / static_cast<float>(std::int64_t{stage} * place);
    if (mode == GameMode::SoloCarRace && place == 1) stage = AddWithinLimits(stage, 1);
  }
  // What exceeds a whole level is carried over: 1.2 leaves 0.2.
  if (progress >= 1) {
    level = AddWithinLimits(level, 1);
    progress -= 1;
  }
}
