#include "kit/reviews/RateUs.h"

namespace ReviewsManager {

NativePlugins::AndroidBridge NativeBridge::nativeBridge({
    .moduleName = "ReviewsManager",
    .package = "com.mavo.zeltreviewsmanager",
    .className = "ZeltReviewsManager",
    .takesActivity = true,
    .logsDirectly = true,
});

bool NativeBridge::IsReviewReadyToShow() {
  return nativeBridge.TraceResult("Review window is ready to show: ",
                                  nativeBridge.Ask("isReviewReadyToShow"));
}

void NativeBridge::ShowReview() {
  nativeBridge.Call("showReview");
  nativeBridge.TraceCall("Review window shown");
}

REGISTER_TYPE(RateUs);

void RateUs::onReviewsManagerHandler(const std::string& eventName, const std::string& messageData) {
  Dispatch(eventName, messageData,
           {
               {"reviewsWillAppear", &ReviewsWillAppear, "Window rate us appeared"},
               {"reviewsDidDisappear", &ReviewsDidDisappear, "Window rate us closed"},
               {"reviewsError", &ReviewsError, "Error showing window rates us"},
           });
}

void RateUs::LoadPlugin() {
  nativeBridge.Activate("onReviewsManagerHandler", onReviewsManagerHandler);
}

void AndroidBridge::ShowRateUs() {
  if (RateUs::IsReviewReadyToShow()) RateUs::ShowReview();
}

}  // namespace ReviewsManager
