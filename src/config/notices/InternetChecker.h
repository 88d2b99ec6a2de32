#pragma once

#include <functional>

#include "config/notices/GenericSingletonClass.h"
#include "config/views/ViewBases.h"

namespace GameDev::Store {

/// Tells whether the device is on a network right now; no request leaves it.
class InternetChecker final : public GenericSingletonClass<InternetChecker> {
 public:
  static bool IsInternetEnabled();

  /// Runs one of the two, if it is set, before it returns.
  static void Check(std::function<void()> success, std::function<void()> fail);

 private:
  std::function<void()> OnSuccess;
  std::function<void()> OnFail;
};

}  // namespace GameDev::Store

/// Shows the no-connection notice when its button is clicked offline.
class ButtonInternetCheck final : public AbstractButtonView {
 public:
  Event<> onStabilishConnection;

 private:
  void OnButtonClicked() override;
};
