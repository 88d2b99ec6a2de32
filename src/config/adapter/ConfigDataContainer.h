#pragma once

#include "config/adapter/ConfigGroups.h"
#include "engine/scene/Component.h"

namespace ZeltDev::ConfigsAdapter {

/// Fills all configuration groups once per run, a moment after the kit is ready.
class ConfigDataContainer final : public Component {
 public:
  void Describe(Fields& field) override;

  /// The item with that id in the first group that has one; otherwise an error line and nothing.
  Asset<AbstractConfigDataItem> GetConfig(const std::string& idConfig) const;

  // Hooks for an editor; the game's groups come from the scene file alone.
  void ClearEditorList() {}
  void AddGroup(const Asset<AbstractAdapterGroupConfig>& /*group*/) {}
  void AddElementInGroup(const Asset<AbstractAdapterGroupConfig>& /*group*/,
                         const Asset<AbstractConfigDataItem>& /*item*/) {}

  static inline Ref<ConfigDataContainer> Instance;
  static inline Event<> onConfigsInited;

 private:
  void OnCreate() override;
  void OnStart() override;

  Routine Fill();
  /// Logs what is wrong with the items; answers false when two share an id.
  bool PassesEditorCheck() const;

  /// Seconds of real time.
  float delayInit = 1;
  std::vector<Asset<AbstractAdapterGroupConfig>> configGroups;
};

}  // namespace ZeltDev::ConfigsAdapter
