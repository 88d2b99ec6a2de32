/*
 * Adds one race to each sample of experience and compares level, progress and stage with worked
 * results.
 */
#include <gtest/gtest.h>

#include "frontend/experience/Experience.h"

namespace {

TEST(Experience, GrowsByTimeOrPlaceAndByOneLevelAtMost) {
  using enum GameMode;
  struct Case {
    Experience before;
    GameMode mode;
    float seconds;
    int place;
    Experience after;
  };
  // The last number of before divides the gain: third place is worth 1/3, so with 2 it adds 1/6.
  // Place 0 adds nothing, yet the stored 1.5 still pays for one level and leaves 0.5. A gain of
  // 3.5 also buys a single level and keeps 2.5.
  const Case cases[] = {
      {{1, 0, 1}, SoloSprintRace, 50, 1, {2, 0.5f, 1}},
      {{1, 0, 4}, SoloSprintRace, 65, 1, {1, 0.025f, 4}},
      {{1, 0, 11}, SoloSprintRace, 30, 1, {1, 0.5f / 11, 11}},
      {{1, 0, 1}, SoloSprintRace, 10, 1, {2, 2.5f, 1}},
      {{1, 0, 2}, SprintRace, 60, 3, {1, 1.0f / 6, 2}},
      {{1, 0, 2}, SprintRace, 60, 1, {1, 0.5f, 2}},
      {{3, 0.75f, 2}, SoloCarRace, 60, 1, {4, 0.25f, 3}},
      {{1, 1.5f, 1}, SprintRace, 60, 0, {2, 0.5f, 1}},
  };
  for (Case each : cases) {
    each.before.AddRace(each.mode, each.seconds, each.place);
    EXPECT_EQ(each.before.level, each.after.level);
    EXPECT_FLOAT_EQ(each.before.progress, each.after.progress);
    EXPECT_EQ(each.before.stage, each.after.stage);
  }
}

}  // namespace
