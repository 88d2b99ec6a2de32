#pragma once

namespace ZeltDev::RateUs {

/// A way to the store's review window.
class IRateUsBridge {
 public:
  virtual ~IRateUsBridge() = default;

  /// Shows the window if the store has one ready.
  virtual void ShowRateUs() = 0;
};

}  // namespace ZeltDev::RateUs
