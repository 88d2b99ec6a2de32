#include "kit/consent/NativeBridge.h"

namespace GDPRController {

NativePlugins::AndroidBridge NativeBridge::nativeBridge({
    .moduleName = "GDPRController",
    .package = "com.mavo.zeltgdpr",
    .className = "ZeltGDPR",
    .whenMissing = NativePlugins::AndroidBridge::WhenMissing::TraceActivate,
});

void NativeBridge::ShowPolicyContent() {
  nativeBridge.Call("showPolicyContent");
  nativeBridge.TraceCall("Policy window shown");
}

void NativeBridge::ShowRegisterPolicyContent() {
  nativeBridge.Call("showRegisterPolicyContent");
  nativeBridge.TraceCall("Policy window shown for register");
}

void NativeBridge::AcceptBasePolicy() {
  nativeBridge.Call("acceptBasePolicy");
  nativeBridge.TraceCall("Base policy accepted");
}

void NativeBridge::AcceptRegisterPolicy() {
  nativeBridge.Call("acceptRegisterPolicy");
  nativeBridge.TraceCall("Register policy accepted");
}

std::string NativeBridge::GetPrivacyUrl() {
  return nativeBridge.TraceResult("Request for privacy url: ",
                                  nativeBridge.AskText("getPrivacyUrl"));
}

std::string NativeBridge::GetEulaUrl() {
  return nativeBridge.TraceResult("Request for EULA url: ", nativeBridge.AskText("getEulaUrl"));
}

std::string NativeBridge::GetTosUrl() {
  return nativeBridge.TraceResult("Request for TOS url: ", nativeBridge.AskText("getTosUrl"));
}

std::string NativeBridge::GetBaseText() {
  return nativeBridge.TraceResult("Request for base text: ", nativeBridge.AskText("getBaseText"));
}

std::string NativeBridge::GetRegisterText() {
  return nativeBridge.TraceResult("Request for register text: ",
                                  nativeBridge.AskText("getRegisterText"));
}

bool NativeBridge::IsPolicyReady() {
  return nativeBridge.TraceResult("Policy window is ready to show: ",
                                  nativeBridge.Ask("isPolicyReady"));
}

bool NativeBridge::IsBasePolicyRequired() {
  return nativeBridge.TraceResult("Request to show base policy: ",
                                  nativeBridge.Ask("isBasePolicyRequired"));
}

bool NativeBridge::IsRegisterPolicyRequired() {
  return nativeBridge.TraceResult("Request to show policy for registration: ",
                                  nativeBridge.Ask("isRegisterPolicyRequired"));
}

bool NativeBridge::IsBasePolicyAccepted() {
  return nativeBridge.TraceResult("Base policy is ready for display: ",
                                  nativeBridge.Ask("isBasePolicyAccepted"));
}

bool NativeBridge::IsRegisterPolicyAccepted() {
  return nativeBridge.TraceResult("Registrer policy is ready for display: ",
                                  nativeBridge.Ask("isRegisterPolicyAccepted"));
}

}  // namespace GDPRController
