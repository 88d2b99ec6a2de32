#pragma once

#include "config/views/BaseCheckViewConfig.h"
#include "engine/platform/DateTime.h"

/// The energy that races cost. It refills over time, also while the game is closed. Unlimited
/// energy is in force, so every start is granted and nothing is deducted.
class EnergyManager final : public BaseCheckViewConfig<AdapterConfigString> {
 public:
  static constexpr const char* SAVE_EXIT_TIME_KEY = "TimeExit";
  static constexpr const char* SAVE_TIME_KEY = "Timer";
  static constexpr const char* FUEL_AMOUNT_KEY = "EnergyAmountKey";
  /// Seconds of real time between two steps of the countdown.
  static constexpr int TIMER_DELTA = 1;

  void Describe(Fields& field) override;

  int EnergyAmount() const { return energyAmount; }
  /// Stores at most MaxCapacity.
  void SetEnergyAmount(int value);
  bool IsFull() const { return energyAmount >= MaxCapacity; }

  /// Loads the stored amount, adds what came in meanwhile, and starts the countdown.
  void Init() { OfflineIncreaseFuelCalculate(); }

  /// Whether a start of that price is granted.
  bool DecrementEnergy(int /*value*/) { return true; }

  Event<> NotEnoughEnergy;
  Event<> EnergyAmountChanged;

  int MaxCapacity = 15;
  /// The time left until the next refill.
  TimeSpan timerEnergy{};

 private:
  void SetView() override;
  void OnFocus(bool hasFocus) override;
  void OnDestroy() override { SaveExitTime(); }

  void OfflineIncreaseFuelCalculate();
  void AddForTimeAway();
  Routine Tick();
  void SaveExitTime() const;

  /// The time between two refills.
  static inline TimeSpan timeToNewEnergy = std::chrono::minutes(10);

  Asset<AdapterConfigInteger> maxEnergy;
  Asset<AdapterConfigInteger> energyIncrease;
  /// Minutes.
  Asset<AdapterConfigInteger> energyDeltaTime;

  int energyPerTime = 0;
  int energyAmount = 15;
  RoutineHandle timerCoroutine;
};
