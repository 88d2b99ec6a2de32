#pragma once

#include "engine/platform/Device.h"
#include "engine/platform/Json.h"
#include "kit/configuration/HuxconfigsHandler.h"
#include "kit/startup/MavoResourcesManager.h"
#include "support/SceneTest.h"

/// A kit that is ready and holds the configuration that the test gives it.
class ConfigTest : public SceneTest {
 protected:
  ConfigTest() {
    Device::Current().language = SystemLanguage::English;
    CustomCode::MavoResourcesManager::isInit = true;
  }

  static void HoldOffers(const std::string& config) {
    HuxconfigsHandler::jsonNode = Json::Parse(R"({"offers": {"config": )" + config + "}}");
  }

  /// Loads `objects` beside a container with one group of `items`, which are named "items/...".
  void LoadWithItems(const std::string& items, const std::string& objects) {
    assets.Write("resources/items.yaml", items);
    LoadScene(objects + R"(
    - name: Container
      components: {ConfigDataContainer: {configGroups: [{ResourcesGroupConfig: {path: items}}]}})");
  }

  void RunUntilFilled() { RunSeconds(1.1); }
};
