#include "kit/startup/MavoResourcesManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/AssetFiles.h"
#include "engine/scene/Scenes.h"
#include "kit/ads/Manager.h"
#include "kit/analytics/EventManager.h"
#include "kit/configuration/HuxconfigsHandler.h"
#include "kit/configuration/WibParseJsonConfig.h"
#include "kit/consent/Policy.h"
#include "kit/logger/WibLoggerConsole.h"
#include "kit/reachability/Internet.h"
#include "kit/startup/ReadinessGate.h"

namespace CustomCode {
namespace {

using WibConfigsParser::WibParseJsonConfig;
using WibLogging::WibLoggerConsole;

constexpr int kLoadingScenePosition = 1;

const auto wibLogger = WibLogging::WibLogger::ForModule("MavoResourceManager");

template <class T>
void CreateWith(const char* objectName) {
  SceneObject::Create(objectName).AddComponent<T>();
}

}  // namespace

REGISTER_TYPE(MavoResourcesManager);

struct MavoResourcesManager::Module {
  /// Of its text file in the resource folder.
  std::string_view name;
  bool MavoResourcesManager::*isEnabled;
  const char* objectName;
  void (*create)(const char* objectName);
  std::string_view title;
  std::string_view version;
};

const MavoResourcesManager::Module MavoResourcesManager::kModules[] = {
    {"HuxconfigsHandler", &MavoResourcesManager::enableCorvane, "Corvane",
     CreateWith<HuxconfigsHandler>, "Corvane", HuxconfigsHandler::version},
    {"Manager", &MavoResourcesManager::enableWibManager, "WibManager",
     CreateWith<WibManager::Manager>, "Manager", WibManager::Manager::version},
    {"EventManager", &MavoResourcesManager::enableAnalyticsManager, "AnalyticsManager",
     CreateWith<AnalyticsManager::EventManager>, "Analytics Manager",
     AnalyticsManager::EventManager::version},
    {"Policy", &MavoResourcesManager::enableGDPRController, "GDPRController",
     CreateWith<GDPRController::Policy>, "GDPR Controller", GDPRController::Policy::version},
    {"Internet", &MavoResourcesManager::enableInternetChecking, "WibNetworkReachability",
     CreateWith<WibNetworkReachability::Internet>, "Network Reachability",
     WibNetworkReachability::Internet::version},
};

void MavoResourcesManager::isInitPlugin(std::function<void()> callback) {
  RunWhenReady(isInit, EndInit, std::move(callback));
}

void MavoResourcesManager::Describe(Fields& field) {
  field("customCodeSceneName", customCodeSceneName);
  field("shouldLoadNextScene", shouldLoadNextScene);
  field("enableWibLogger", enableWibLogger);
  field("enableCorvane", enableCorvane);
  field("enableWibManager", enableWibManager);
  field("enableAnalyticsManager", enableAnalyticsManager);
  field("enableGDPRController", enableGDPRController);
  field("enableInternetChecking", enableInternetChecking);
  field.State("pluginsNames", pluginsNames);
  field.State("classes", classes);
  field.State("isInit", isInit);
}

void MavoResourcesManager::OnCreate() {
  if (enableWibLogger) CreateWith<WibLoggerConsole>("WibLogger");
  CreateWith<WibParseJsonConfig>("WibConfigsParser");
  WibParseJsonConfig::IsParseEnd([self = Ref<MavoResourcesManager>(this)] { self->Init(); });
}

void MavoResourcesManager::Init() {
  if (!BecomeLastingInstance(Instance)) return;
  if (enableWibLogger) AddToBanner("Logger", WibLoggerConsole::version);
  AddToBanner("Configs Parser", WibParseJsonConfig::version);
  LoadPlugin();
}

void MavoResourcesManager::LoadPlugin() {
  if (std::exchange(isLoadScript, true)) return;
  LoadClassesByResources();
  MakeItems();
  StartApp();
}

void MavoResourcesManager::LoadClassesByResources() {
  for (const std::string& name : Resources::Names(CUSTOM_ITEM_PATH, ".txt")) {
    classes.push_back(Resources::BaseName(name));
  }
  const auto console = std::ranges::find(classes, "WibLoggerConsole");
  if (console != classes.end()) std::rotate(console, console + 1, classes.end());
}

void MavoResourcesManager::MakeItems() {
  for (const std::string& name : classes) {
    const auto* module = std::ranges::find(kModules, name, &Module::name);
    if (module != std::end(kModules) && this->*module->isEnabled) MakeItem(*module);
  }
  pluginsNames.pop_back();
  wibLogger.Log("Запуск с модулями:\n" + pluginsNames);
}

void MavoResourcesManager::MakeItem(const Module& module) {
  try {
    module.create(module.objectName);
    AddToBanner(module.title, module.version);
  } catch (const std::exception& exception) {
    wibLogger.LogException(exception);
  }
}

void MavoResourcesManager::AddToBanner(std::string_view title, std::string_view moduleVersion) {
  pluginsNames += fmt::format("\t{}: {}\n", title, moduleVersion);
}

void MavoResourcesManager::StartApp() {
  try {
    if (enableCorvane) {
      HuxconfigsHandler::isInitPlugin([] { Instance->InitHux(); });
    } else {
      InitHux();
    }
  } catch (const std::exception&) {
    Log::Error("Error Parse Start App");
  }
}

void MavoResourcesManager::InitHux() {
  EndInit.Raise();
  isInit = true;
  WibLoggerConsole::customCodeIsInit = true;
  if (shouldLoadNextScene) LoadNextScene();
}

void MavoResourcesManager::LoadNextScene() {
  if (Scenes::ActiveName() == customCodeSceneName) {
    Scenes::Load(Scenes::NameAt(kLoadingScenePosition));
  }
}

}  // namespace CustomCode
