#include "services/bonus/BonusHandlers.h"

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "services/bonus/DateTimeUTCRequestManager.h"

namespace ZeltDev::DailyBonusManager {
namespace {

TimeSpan RealTimeSince(double moment) {
  return std::chrono::round<TimeSpan>(std::chrono::duration<double>(Clock::RealTime() - moment));
}

}  // namespace

REGISTER_TYPE(ConsumableBonusHandler);
REGISTER_TYPE(ContainerConsumableBonusHandlers);

void AbstractBonusHandler::Describe(Fields& field) {
  field("bonusItem", bonusItem);
  field("secondDelay", secondDelay);
  field("refreshOnRealTime", refreshOnRealTime);
  field.State("currentDateTime", currentDateTime.IsoText());
  field.State("startTime", startTime);
}

void AbstractBonusHandler::OnCreate() {
  using Server = DateTimeUTCRequestManager;
  if (Server::IsLoadedConfig) {
    SetDateTimeNow(Server::CurrentDateTime() + RealTimeSince(Server::ConfigLoadTimeSinceStartup));
  } else {
    Listen(Server::onSendDate, [this](DateTime date) { SetDateTimeNow(date); });
  }
  Listen(bonusItem->onRequestToGetBonusSended, [this] { ChangeBonus(); });
}

Routine AbstractBonusHandler::Refresh() {
  const auto seconds = static_cast<float>(secondDelay);
  const Wait tick = refreshOnRealTime ? Wait::RealSeconds(seconds) : Wait::Seconds(seconds);
  while (IsActiveAndEnabled()) {
    CalculateRemainingTime();
    co_await tick;
  }
}

TimeSpan AbstractBonusHandler::CalculateRemainingTime() {
  const TimeSpan elapsed = RealTimeSince(startTime);
  bonusItem->RemainingTime = bonusItem->ReleaseDate() - (currentDateTime + elapsed);
  bonusItem->TimeCheck();
  return elapsed;
}

void AbstractBonusHandler::SetDateTimeNow(DateTime dateTime) {
  currentDateTime = dateTime;
  startTime = Clock::RealTime();
  CalculateRemainingTime();
}

void ConsumableBonusHandler::OnCreate() {
  if (bonusItem && !bonusItem.As<ConsumableBonusItem>()) {
    bonusItem = {};
    Log::Error("В данный Handler можно назначать только ConsumableBonusItem");
    return SetEnabled(false);
  }
  AbstractBonusHandler::OnCreate();
}

void ConsumableBonusHandler::ChangeBonus() {
  const Asset<ConsumableBonusItem> item = bonusItem.As<ConsumableBonusItem>();
  if (!item || !item->IsShopData()) return;
  const DateTime now = currentDateTime + CalculateRemainingTime();
  if (now < item->ReleaseDate()) return;

  // The new period and what the grant pays are stored together or not at all.
  const Settings::Transaction claim;
  item->AddTime(now);
  item->ShopData->PurchaseItem();
}

ConsumableBonusHandler* ContainerConsumableBonusHandlers::GetCurrencyHandler(
    const ConsumableBonusItem& inputCurrencyData) const {
  try {
    for (const Ref<ConsumableBonusHandler>& handler : handlers) {
      if (handler->BonusItem().Get() == &inputCurrencyData) return handler.Get();
    }
  } catch (const std::exception& failure) {
    Log::Error("Не найден запрашиваемый элемент в списке Handlers.");
    Log::Error(failure.what());
  }
  return nullptr;
}

}  // namespace ZeltDev::DailyBonusManager
