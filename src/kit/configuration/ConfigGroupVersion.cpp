#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "kit/configuration/HuxconfigsHandler.h"
#include "kit/startup/MavoResourcesManager.h"

/// Shows the version of a provider's configuration in its object's text, once the kit is ready.
class ConfigGroupVersion final : public Component {
 public:
  enum class ProviderType { Tivolan, Offer, Balance };

  void Describe(Fields& field) override { field("providerType", providerType); }

 private:
  void OnCreate() override {
    CustomCode::MavoResourcesManager::isInitPlugin([self = Ref<ConfigGroupVersion>(this)] {
      if (self) self->AddConfigGroupVersion();
    });
  }

  void AddConfigGroupVersion() const {
    switch (providerType) {
      case ProviderType::Tivolan:
        return Show("tivolan_behaviour", HuxconfigsHandler::Config_version_tivolan_behaviour);
      case ProviderType::Offer:
        return Show("offers", HuxconfigsHandler::Config_version_offers);
      case ProviderType::Balance:
        return Show("balance", HuxconfigsHandler::Config_version_balance);
    }
  }

  void Show(std::string_view provider, const std::optional<std::string>& label) const {
    if (label.value_or("null") == "null") {
      Log::Error(fmt::format("У провайдера {} отсутствует версия группы конфигов", provider));
    } else {
      GetComponent<ui::Text>().SetText(*label);
    }
  }

  ProviderType providerType = ProviderType::Tivolan;
};

REGISTER_TYPE(ConfigGroupVersion);
