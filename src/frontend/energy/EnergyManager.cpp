/*
 * Runs the energy refill from saved settings. SetView takes over the configuration, then restores
 * the amount and the timer, accounts for the time away and starts the countdown. Gaining focus
 * repeats that restore, while losing focus or being destroyed saves the clock time and the rest of
 * the countdown. Changes to the amount go through SetEnergyAmount, which caps, stores and
 * announces them.
 */
#include "frontend/energy/EnergyManager.h"

#include <fmt/core.h>

#include "config/prefs/PlayerPrefsHelper.h"
#include "config/prefs/SavedValues.h"
#include "engine/core/Integers.h"
#include "engine/core/Strings.h"
#include "engine/platform/Settings.h"

namespace {

/// Limited to some thousand years either way, so that sums of them cannot overflow.
TimeSpan ReadTicks(const char* key) {
  constexpr std::int64_t kLimit = std::int64_t{1} << 60;
  const auto ticks = ParseNumber<std::int64_t>(PlayerPrefsHelper::GetString(key));
  if (!ticks) throw std::runtime_error(fmt::format("The saved entry '{}' is not a time", key));
  return TimeSpan(std::clamp(*ticks, -kLimit, kLimit));
}

}  // namespace

REGISTER_TYPE(EnergyManager);

void EnergyManager::Describe(Fields& field) {
  BaseCheckViewConfig::Describe(field);
  field("maxEnergy", maxEnergy);
  field("energyIncrease", energyIncrease);
  field("energyDeltaTime", energyDeltaTime);
  field.State("MaxCapacity", MaxCapacity);
  field.State("energyPerTime", energyPerTime);
  field.State("energyAmount", energyAmount);
  field.State("timeToNewEnergy", timeToNewEnergy.count());
  field.State("timerEnergy", timerEnergy.count());
}

void EnergyManager::SetEnergyAmount(int value) {
  energyAmount = std::min(MaxCapacity, value);
  PlayerPrefsHelper::SetInt(FUEL_AMOUNT_KEY, energyAmount);
  EnergyAmountChanged.Raise();
}

void EnergyManager::SetView() {
  // The configured values come first, because Init caps the amount with MaxCapacity and resets the
  // timer to timeToNewEnergy.
  MaxCapacity = maxEnergy->ValueConfig();
  energyPerTime = energyIncrease->ValueConfig();
  timeToNewEnergy = std::chrono::minutes(energyDeltaTime->ValueConfig());
  Init();
}

void EnergyManager::OnFocus(bool hasFocus) {
  if (hasFocus) {
    OfflineIncreaseFuelCalculate();
  } else {
    SaveExitTime();
  }
}

void EnergyManager::OfflineIncreaseFuelCalculate() {
  // A full interval is the starting point when no exit time has been saved.
  timerEnergy = timeToNewEnergy;
  SetEnergyAmount(Saved::Int(FUEL_AMOUNT_KEY, MaxCapacity));
  if (PlayerPrefsHelper::HasKey(SAVE_EXIT_TIME_KEY)) AddForTimeAway();
  // This runs on every return of focus, so the earlier countdown has to end before a new one
  // starts.
  timerCoroutine.Stop();
  timerCoroutine = Start(Tick());
}

void EnergyManager::AddForTimeAway() {
  // A clock that has been set back counts as no time away.
  const TimeSpan now(DateTime::LocalNow().Ticks());
  const TimeSpan away = std::max(now - ReadTicks(SAVE_EXIT_TIME_KEY), TimeSpan::zero());
  const TimeSpan left = ReadTicks(SAVE_TIME_KEY) - away;

  // The zero test guards the division below. With 4 minutes saved and 3 away, 1 is left, no period
  // counts and the countdown goes on from 1.
  const bool isOverdue = left < TimeSpan::zero() && timeToNewEnergy != TimeSpan::zero();
  const std::int64_t periods = isOverdue ? std::abs(left / timeToNewEnergy) : 0;
  SetEnergyAmount(AddWithinLimits(energyAmount, periods));
  timerEnergy = std::min(left - periods * timeToNewEnergy, timeToNewEnergy);
}

Routine EnergyManager::Tick() {
  while (!IsFull()) {
    timerEnergy -= std::chrono::seconds(TIMER_DELTA);
    if (timerEnergy <= TimeSpan::zero()) {
      SetEnergyAmount(AddWithinLimits(energyAmount, energyPerTime));
      timerEnergy = timeToNewEnergy;
    }
    co_await Wait::RealSeconds(TIMER_DELTA);
  }
  // Once full, the routine ends and the timer rests at a whole interval.
  timerEnergy = timeToNewEnergy;
}

void EnergyManager::SaveExitTime() const {
  // AddForTimeAway tests only for the exit time but reads both entries, so they have to be written
  // together.
  const Settings::Transaction together;
  PlayerPrefsHelper::SetString(SAVE_EXIT_TIME_KEY, std::to_string(DateTime::LocalNow().Ticks()));
  PlayerPrefsHelper::SetString(SAVE_TIME_KEY, std::to_string(timerEnergy.count()));
}
