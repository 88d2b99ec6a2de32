#include "config/notices/InternetChecker.h"
#include "config/notices/Notification.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "kit/consent/Policy.h"
#include "kit/startup/MavoResourcesManager.h"

/// Opens the privacy policy or the terms of use in the browser.
class TermsButton final : public AbstractButtonView {
 public:
  enum class Terms { PrivacyPolicy, TermsOfUse };

  void Describe(Fields& field) override {
    field("term", term);
    field("directUrl", directUrl);
  }

 private:
  void OnCreate() override {
    AbstractButtonView::OnCreate();
    if (!FindComponent<ButtonInternetCheck>()) Object().AddComponent<ButtonInternetCheck>();
  }

  void OnButtonClicked() override {
    if (!CustomCode::MavoResourcesManager::isInit || !OpenLink()) {
      GameDev::BridgeStore::AlertView::callAlertView();
    }
  }

  /// Anything but an http or https address counts as no link.
  bool OpenLink() const {
    const std::string link = term == Terms::TermsOfUse ? GDPRController::Policy::GetTosUrl()
                                                       : GDPRController::Policy::GetPrivacyUrl();
    return Device::OpenUrl(Trim(link)) || Device::OpenUrl(Trim(directUrl));
  }

  Terms term = Terms::PrivacyPolicy;
  /// For when the consent plug-in has no link.
  std::string directUrl;
};
REGISTER_TYPE(TermsButton);

namespace GameDev::Extensions {

/// Marks an object as part of the consent flow; it does nothing itself.
class GdprController final : public Component {};
REGISTER_TYPE(GdprController);

}  // namespace GameDev::Extensions
