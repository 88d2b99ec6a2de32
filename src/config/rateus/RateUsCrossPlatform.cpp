/*
 * Shows the platform's review prompt through a single bridge object, built on the first request
 * and then reused.
 */
#include "config/rateus/RateUsCrossPlatform.h"

#include "kit/reviews/RateUs.h"

namespace ZeltDev::RateUs {

void RateUsCrossPlatform::RequestRateUs() {
  static const std::unique_ptr<IRateUsBridge> rateUsBridge =
      std::make_unique<ReviewsManager::AndroidBridge>();
  rateUsBridge->ShowRateUs();
}

}  // namespace ZeltDev::RateUs
