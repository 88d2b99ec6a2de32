#pragma once

#include "config/adapter/ConfigDataContainer.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace ZeltDev::ConfigsAdapter::Views {

/// A component bound to one configuration item: SetView runs once the item's value is known.
template <class T>
class BaseCheckViewConfig : public Component {
 public:
  void Describe(Fields& field) override { field("config", config); }

 protected:
  void OnEnable() override {
    if (config && config->IsInited()) return UpdateViewConfig();
    // Whatever goes wrong in one view, the others still get their turn.
    ListenWhileEnabled(ConfigDataContainer::onConfigsInited,
                       [this] { Log::Guard([this] { UpdateViewConfig(); }); });
  }

  virtual void UpdateViewConfig() {
    if (!config) {
      if (Device::Current().isEditor) Log::Error("Пустое поле c конфигом у " + Object().name);
      return;
    }
    if (!config->IsInited()) AdoptContainersItem();
    if (config->ParsingFailure()) ParsingFailure();
    SetView();
  }

  virtual void SetView() = 0;

  void ParsingFailure() const {
    Log::Error("Ошибка парсинга у объекта " + Object().name + " c конфигом " + config->Name() +
               ", выставляем дефолтное значение");
  }

  Asset<T> config;

 private:
  void AdoptContainersItem() {
    if (!ConfigDataContainer::Instance) return;
    const Asset<AbstractConfigDataItem> found =
        ConfigDataContainer::Instance->GetConfig(config->IdConfig());
    if (Asset<T> item = found.As<T>()) config = std::move(item);
  }
};

}  // namespace ZeltDev::ConfigsAdapter::Views

using ZeltDev::ConfigsAdapter::Views::BaseCheckViewConfig;
