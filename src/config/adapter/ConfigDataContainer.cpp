/*
 * Fills the configuration groups after a delay and announces it through onConfigsInited, which
 * AdapterConfigJson::GetJson waits for. OnStart hands the kit a callback that starts Fill on the
 * shared Instance. In the editor, Fill checks values and ids before it raises the event; elsewhere
 * it raises it straight after filling.
 */
#include "config/adapter/ConfigDataContainer.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "kit/startup/MavoResourcesManager.h"

namespace ZeltDev::ConfigsAdapter {
namespace {

void CheckValue(const AbstractConfigDataItem& item) {
  const std::optional<std::string> text = item.GetStringValueInEditor();
  if (!text) Log::Error(item.Name() + ": значение конфигурации == null.");
  // A missing text is logged by both tests; the `!text` in this one also keeps the dereference
  // valid.
  if (!text || IsBlank(*text) || *text == "null") {
    Log::Error(item.Name() + ": значение конфигурации == 'null' или пустой строке.");
  }
}

}  // namespace

REGISTER_TYPE(ConfigDataContainer);

void ConfigDataContainer::Describe(Fields& field) {
  field("delayInit", delayInit);
  field("configGroups", configGroups);
}

Asset<AbstractConfigDataItem> ConfigDataContainer::GetConfig(const std::string& idConfig) const {
  for (const auto& group : configGroups) {
    if (!group) continue;
    if (auto item = group->FindConfig(idConfig)) return item;
  }
  Log::Error("Config " + idConfig + " не найден в листе контейнера");
  return {};
}

void ConfigDataContainer::OnCreate() {
  BecomeLastingInstance(Instance);
}

void ConfigDataContainer::OnStart() {
  CustomCode::MavoResourcesManager::isInitPlugin([] { Instance->Start(Instance->Fill()); });
}

Routine ConfigDataContainer::Fill() {
  co_await Wait::RealSeconds(delayInit);
  for (const auto& group : configGroups) {
    if (group) {
      group->SetConfigsData();
    } else {
      Log::Error("Найден пустой элемент в листе");
    }
  }
  if (Device::Current().isEditor) {
    co_await Wait::NextFrame();
    // A duplicate id ends the routine without the event, so subscribers are not called. Null or
    // blank values are only logged and don't stop it.
    if (!PassesEditorCheck()) co_return;
  }
  onConfigsInited.Raise();
}

bool ConfigDataContainer::PassesEditorCheck() const {
  std::map<std::string, std::string> firstGroupOfId;
  bool hasDuplicate = false;
  for (const auto& group : configGroups) {
    if (!group) continue;
    for (const auto& item : group->Configs()) {
      CheckValue(*item);
      // emplace keeps the first entry: with one id in groups A, B and C, the errors name B with A,
      // then C with A.
      const auto [first, isNew] = firstGroupOfId.emplace(item->IdConfig(), group->Name());
      if (isNew) continue;
      hasDuplicate = true;
      Log::Error(
          fmt::format("[ConfigsAdapter]: Обнаружен дубликат конфига {} c id {} в группах: {} и {}",
                      item->Name(), item->IdConfig(), group->Name(), first->second));
    }
  }
  return !hasDuplicate;
}

}  // namespace ZeltDev::ConfigsAdapter
