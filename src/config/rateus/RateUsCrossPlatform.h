#pragma once

namespace ZeltDev::RateUs {

class RateUsCrossPlatform {
 public:
  /// Shows the store's review window if it is ready. Callers decide when that is fitting.
  static void RequestRateUs();
};

}  // namespace ZeltDev::RateUs
