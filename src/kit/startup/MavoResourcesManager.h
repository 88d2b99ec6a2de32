#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace CustomCode {

/// The kit's root: starts the log console, the configuration reader and the modules, and declares
/// the kit ready once a configuration is held.
class MavoResourcesManager final : public Component {
 public:
  static constexpr std::string_view version = "1.9.6";
  static constexpr std::string_view CUSTOM_ITEM_PATH = "CustomCode";
  static constexpr std::string_view CUSTOM_CODE_SCENE_NAME = "SceneCustomCode";

  static inline Ref<MavoResourcesManager> Instance;
  /// The whole kit is ready. Still false while EndInit is raised.
  static inline bool isInit = false;
  static inline Event<> EndInit;

  /// Runs `callback` once the kit is ready: at once when it already is. The callback may outlive
  /// its owner, so it should hold values and Refs only.
  static void isInitPlugin(std::function<void()> callback);

  void Describe(Fields& field) override;

 private:
  struct Module;

  void OnCreate() override;

  void Init();
  void LoadPlugin();
  void LoadClassesByResources();
  void MakeItems();
  void MakeItem(const Module& module);
  void AddToBanner(std::string_view title, std::string_view moduleVersion);
  void StartApp();
  void InitHux();
  void LoadNextScene();

  static const Module kModules[];
  static inline bool isLoadScript = false;

  std::string customCodeSceneName{CUSTOM_CODE_SCENE_NAME};
  bool shouldLoadNextScene = false;
  bool enableWibLogger = true;
  bool enableCorvane = true;
  bool enableWibManager = true;
  bool enableAnalyticsManager = true;
  bool enableGDPRController = true;
  bool enableInternetChecking = true;

  /// The start-up banner, one line for each started part.
  std::string pluginsNames;
  /// The names of the modules, in the order in which they start.
  std::vector<std::string> classes;
};

}  // namespace CustomCode
