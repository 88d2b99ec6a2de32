#include "kit/consent/Policy.h"

namespace GDPRController {

REGISTER_TYPE(Policy);

void Policy::OnPolicyHandler(const std::string& eventName, const std::string& messageData) {
  Dispatch(eventName, messageData,
           {
               {"policyReady", &Ready, "Policy ready event handled"},
               {"policyShown", &Shown, "Policy shown event handled"},
               {"policyError", &Error, "Policy error event handled: "},
               {"policyAccepted", &Accepted, "Policy accepted event handled: "},
               {"policyRevoked", &Revoked, "Policy revoked event handled: "},
               {"policyCompleted", &Completed, "Policy completed event handled"},
           });
}

void Policy::LoadPlugin() {
  nativeBridge.Activate("onPolicyHandler", OnPolicyHandler);
}

}  // namespace GDPRController
