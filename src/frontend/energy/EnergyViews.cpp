/*
 * Shows the energy amount, the time to the next refill and a signal for a refused start, with
 * EnergyManager as the source. The count and the refusal follow its events while their component
 * is enabled. The countdown instead polls the manager from a routine that runs from the start
 * until the energy is full.
 */
#include <fmt/core.h>

#include "config/views/ViewBases.h"
#include "frontend/energy/EnergyManager.h"

class EnergyCountView final : public AbstractTextView {
 public:
  void Describe(Fields& field) override { field("fuelManager", fuelManager); }

 private:
  void OnEnable() override {
    ListenWhileEnabled(fuelManager->EnergyAmountChanged, [this] { Refresh(); });
    // Changes made while the view was disabled raised nothing here, so the text is brought up to
    // date at once.
    Refresh();
  }

  void Refresh() const { TextView->SetText(std::to_string(fuelManager->EnergyAmount())); }

  Ref<EnergyManager> fuelManager;
};
REGISTER_TYPE(EnergyCountView);

/// Counts down to the next refill, and hides its panel for good once the energy is full.
class EnergyTimerView final : public Component {
 public:
  void Describe(Fields& field) override {
    field("energyManager", energyManager);
    field("timerText", timerText);
    field("timerPanel", timerPanel);
  }

 private:
  void OnStart() override { Start(ShowCountdown()); }

  Routine ShowCountdown() const {
    timerPanel->SetActive(true);
    while (!energyManager->IsFull()) {
      // With no time left to show, the text keeps its last value until the next step.
      if (timerText && energyManager->timerEnergy > TimeSpan::zero()) ShowTimeLeft();
      co_await Wait::RealSeconds(EnergyManager::TIMER_DELTA);
    }
    timerPanel->SetActive(false);
  }

  void ShowTimeLeft() const {
    // Splits the span into clock parts; 125 seconds become 2 minutes and 5 seconds, shown as
    // 02:05.
    const std::chrono::hh_mm_ss left(energyManager->timerEnergy);
    timerText->SetText(fmt::format("{:02}:{:02}", left.minutes().count(), left.seconds().count()));
  }

  Ref<EnergyManager> energyManager;
  Ref<ui::Text> timerText;
  Ref<SceneObject> timerPanel;
};
REGISTER_TYPE(EnergyTimerView);

/// Relays a refused start to an event of the scene file.
class EnergyAmountNotEnoughView final : public Component {
 public:
  void Describe(Fields& field) override {
    field("EventAction", EventAction);
    field("fuelManager", fuelManager);
  }

 private:
  void OnEnable() override {
    ListenWhileEnabled(fuelManager->NotEnoughEnergy, [this] { EventAction.Raise(); });
  }

  BoundEvent<> EventAction;
  Ref<EnergyManager> fuelManager;
};
REGISTER_TYPE(EnergyAmountNotEnoughView);
