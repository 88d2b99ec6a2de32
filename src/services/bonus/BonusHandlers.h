#pragma once

#include <vector>

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"
#include "services/bonus/BonusItems.h"

namespace ZeltDev::DailyBonusManager {

/// Counts a bonus down and answers requests to claim it. Its clock is the time service's, and the
/// device's until that has answered.
class AbstractBonusHandler : public Component {
 public:
  void Describe(Fields& field) override;

  const Asset<AbstractBonusItem>& BonusItem() const { return bonusItem; }

 protected:
  void OnCreate() override;
  void OnStart() override { Start(Refresh()); }

  /// The claim.
  virtual void ChangeBonus() = 0;

  /// Updates the bonus's remaining time, and returns the time that has passed since `startTime`.
  TimeSpan CalculateRemainingTime();
  void SetDateTimeNow(DateTime dateTime);

  Asset<AbstractBonusItem> bonusItem;
  /// The UTC date at `startTime`, which is real time since launch.
  DateTime currentDateTime = DateTime::UtcNow();
  double startTime = Clock::RealTime();

 private:
  Routine Refresh();

  /// Seconds between updates of the remaining time: of game time, unless `refreshOnRealTime`.
  int secondDelay = 1;
  bool refreshOnRealTime = false;
};

/// Grants a ConsumableBonusItem once per period.
class ConsumableBonusHandler final : public AbstractBonusHandler {
 private:
  void OnCreate() override;
  void ChangeBonus() override;
};

/// Keeps its object, with the handlers on it, for the whole run.
class ContainerConsumableBonusHandlers final : public Component {
 public:
  static inline Ref<ContainerConsumableBonusHandlers> Instance;

  void Describe(Fields& field) override { field("handlers", handlers); }

  /// The first handler of that bonus, or null.
  ConsumableBonusHandler* GetCurrencyHandler(const ConsumableBonusItem& inputCurrencyData) const;

 private:
  void OnCreate() override { BecomeLastingInstance(Instance); }

  std::vector<Ref<ConsumableBonusHandler>> handlers;
};

}  // namespace ZeltDev::DailyBonusManager
