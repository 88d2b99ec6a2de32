/*
 * Wraps the ad plug-in's Java methods in static C++ functions that share one AndroidBridge. A
 * typical function passes its arguments on by method name and then writes a trace line. Questions
 * return the plug-in's answer, except for the banner's size, which is answered here without a
 * call.
 */
#include "kit/ads/NativeBridge.h"

#include <fmt/core.h>

namespace WibManager {

// Method names in the calls below are plain strings, as are the package and class here, so the C++
// compiler cannot check them against the Java side. A rename has to be made in both places.
NativePlugins::AndroidBridge NativeBridge::nativeBridge({
    .moduleName = "WibManager",
    .package = "com.mavo.zeltwibmanager",
    .className = "ZeltWibManager",
    .takesActivity = true,
});

void NativeBridge::SetInternalContent(std::string_view objectName,
                                      std::string_view handlerMethodName,
                                      Java::MessageHandler handler) {
  // The plug-in receives the handler wrapped in a proxy for the named Java interface. The object
  // and method names are not passed to it; they serve the trace line alone.
  nativeBridge.Call("setInternalContent",
                    {nativeBridge.MakeProxy("ZeltInternalContentProtocol", std::move(handler))});
  nativeBridge.TraceCall(fmt::format("Set Internal Content: {}; Handler Method Name: {}",
                                     objectName, handlerMethodName));
}

void NativeBridge::CloseInternalContent() {
  nativeBridge.Call("closeInternalContent");
  nativeBridge.TraceCall("Closing internal content");
}

void NativeBridge::PresentStandardBannerWithParameters(const std::string& bannerParameters) {
  // The text goes over as it is, with no check that it is valid JSON.
  nativeBridge.Call("presentStandardBannerWithParameters", {bannerParameters});
  nativeBridge.TraceCall("To present standard banner with parameters: " + bannerParameters);
}

void NativeBridge::DismissStandardBanner() {
  nativeBridge.Call("dismissStandardBanner");
  nativeBridge.TraceCall("Dismiss standard banner");
}

float NativeBridge::GetBannerWidth() {
  // Only a trace is written, so a layout that relies on this gets 0 whether or not a banner is
  // showing.
  nativeBridge.Trace("Method get banner width not support android platform");
  return 0;
}

float NativeBridge::GetBannerHeight() {
  nativeBridge.Trace("Method get banner height not support android platform");
  return 0;
}

bool NativeBridge::IsContentReadyForEventWithName(const std::string& eventName,
                                                  const std::string& eventParameters) {
  // Asked before the trace is written and kept for the return; the trace line names the event and
  // parameters but not the answer.
  const bool isReady =
      nativeBridge.Ask("isContentReadyForEventWithName", {eventName, eventParameters});
  nativeBridge.TraceCall(fmt::format("Content ready for event with name: {}; parameters: {}",
                                     eventName, eventParameters));
  return isReady;
}

bool NativeBridge::IsRewardedVideoReadyToShow() {
  // TraceResult both logs the answer and hands it back, so no local is needed here.
  return nativeBridge.TraceResult("Rewarded video ready to show: ",
                                  nativeBridge.Ask("isRewardedVideoReadyToShow"));
}

void NativeBridge::SetAdStatus(const std::string& activityValue) {
  nativeBridge.Call("setAdStatus", {activityValue});
  nativeBridge.TraceCall("Set ad status: " + activityValue);
}

std::string NativeBridge::GetAdStatus() {
  std::string status = nativeBridge.AskText("getAdStatus");
  // The status itself is left out of the trace line.
  nativeBridge.TraceCall("Get ad status");
  return status;
}

}  // namespace WibManager
