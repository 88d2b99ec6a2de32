/*
 * Runs one of two handlers depending on whether the device is on a network, and ties that to a
 * button.
 */
#include "config/notices/InternetChecker.h"

#include "config/notices/Notification.h"
#include "engine/platform/Device.h"

namespace GameDev::Store {

REGISTER_TYPE(InternetChecker);

bool InternetChecker::IsInternetEnabled() {
  return Device::NetworkReachability() != Device::Reachability::NotReachable;
}

void InternetChecker::Check(std::function<void()> success, std::function<void()> fail) {
  InternetChecker& checker = Instance();
  checker.OnSuccess = std::move(success);
  checker.OnFail = std::move(fail);
  // The chosen handler is moved out before it runs, so it can call Check again without overwriting
  // itself while running.
  const auto outcome =
      std::exchange(IsInternetEnabled() ? checker.OnSuccess : checker.OnFail, nullptr);
  if (outcome) outcome();
}

}  // namespace GameDev::Store

REGISTER_TYPE(ButtonInternetCheck);

void ButtonInternetCheck::OnButtonClicked() {
  GameDev::Store::InternetChecker::Check([handlers = onStabilishConnection] { handlers.Raise(); },
                                         GameDev::BridgeStore::AlertView::callAlertView);
}
