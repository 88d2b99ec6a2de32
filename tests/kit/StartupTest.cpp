/*
 * Starts the kit from a short description and checks how it becomes ready: which modules announce
 * themselves, when waiting callbacks run, which stored configuration wins and what the path
 * accessors return. CreateKit begins the start, FinishRequests completes what it has asked for,
 * and RunFrames lets the scene move on. The results are static members of the kit's classes, so
 * the tests read them there instead of holding an object. Logs are taken at each stage, which ties
 * every message to the step that caused it.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Application.h"
#include "engine/ui/Text.h"
#include "kit/KitTest.h"
#include "kit/configuration/HuxconfigsHandler.h"
#include "kit/configuration/WibAppParams.h"
#include "kit/configuration/WibParseJsonConfig.h"
#include "kit/startup/MavoResourcesManager.h"

namespace {

using CustomCode::MavoResourcesManager;
using testing::ElementsAre;
using testing::HasSubstr;
using WibConfigsParser::WibParseJsonConfig;

using StartupTest = KitTest;

TEST_F(StartupTest, StartsEveryModuleAndOpensItsGateOnceConfigured) {
  std::vector<bool> readyInCallback;
  // The throwing callback is registered first on purpose: its exception has to end in the log
  // without keeping the second callback from running.
  MavoResourcesManager::isInitPlugin([] { throw std::runtime_error("first callback"); });
  MavoResourcesManager::isInitPlugin(
      [&] { readyInCallback.push_back(MavoResourcesManager::isInit); });
  CreateKit("{}",
            "- {name: Label, components: {Text: , ConfigGroupVersion: {providerType: Offer}}}");
  EXPECT_EQ(
      TakeInfo(),
      "[<color=green><b>MavoResourceManager</b></color>]: Запуск с модулями:\n"
      "\tLogger: 1.0.8\n\tConfigs Parser: 1.2.0\n\tCorvane: 1.4.2\n\tManager: 1.4.3\n"
      "\tAnalytics Manager: 1.2.3\n\tGDPR Controller: 1.2.2\n\tNetwork Reachability: 1.1.2\n");
  EXPECT_THAT(readyInCallback, ElementsAre());

  FinishRequests();
  MavoResourcesManager::isInitPlugin(
      [&] { readyInCallback.push_back(MavoResourcesManager::isInit); });
  // The false comes from the waiting callback, which runs while isInit is still unset; the true
  // comes from the one registered after the start, which runs at once.
  EXPECT_THAT(readyInCallback, ElementsAre(false, true));
  EXPECT_THAT(TakeLog(Log::Level::Exception), ElementsAre("first callback"));
  EXPECT_EQ(Get<ui::Text>("Label").GetText(), HuxconfigsHandler::Config_version_offers.value());
}

TEST_F(StartupTest, WithoutTheRemoteModuleItIsReadyAtOnceAndASecondRootGoesAway) {
  CreateKit("{enableCorvane: false, enableWibManager: false, shouldLoadNextScene: true}");
  EXPECT_TRUE(MavoResourcesManager::isInit);
  EXPECT_FALSE(Http::InFlight());
  // With both modules switched off their lines drop out, so Configs Parser is followed directly by
  // Analytics Manager.
  EXPECT_THAT(TakeInfo(), HasSubstr("Configs Parser: 1.2.0\n\tAnalytics Manager"));
  RunFrames(3);
  EXPECT_EQ(Scenes::ActiveName(), "Test");

  // The unchanged count and the silent log together show that the second root neither stays in the
  // scene nor announces its modules again.
  const size_t componentCount = Scenes::FindAll<Component>().size();
  CreateKit();
  RunFrames();
  EXPECT_EQ(Scenes::FindAll<Component>().size(), componentCount);
  EXPECT_EQ(TakeInfo(), "");
}

TEST_F(StartupTest, ReadsPackagedFilesByRequestAndTracesThemInDebugMode) {
  // The domain 12 and the language 7 are numbers that must come out as text. The provider given
  // twice keeps its first entry, n = 1.
  const TempFolder package;
  package.Write("app_config.json", R"({
    "zub": {"main_zub_domain": 12, "reserve_zub_domain": "r", "options": [
      {"provider": "tivolan", "n": 1}, {"provider": "offers"}, {"provider": "tivolan", "n": 2}]},
    "build_params": {"build_type": "beta", "inner_id": "id", "available_languages": ["EN", 7]}})");
  package.Write("default_storage_config.json", R"({"tivolan_behaviour": 0})");
  Device::Current().streamingAssetsUrl = "file://" + package.Path();
  // The packaged default holds a plain 0 here, so the trace can appear only when the saved text is
  // used in its place.
  Settings::SetString(
      "default_storage_config",
      R"({"tivolan_behaviour": {"config": {"debug_mode": {"WibConfigsParser": 1}}}})");
  CreateKit("{enableCorvane: false}");
  EXPECT_FALSE(MavoResourcesManager::Instance);

  FinishRequests();
  EXPECT_TRUE(MavoResourcesManager::isInit);
  EXPECT_FALSE(Application::ExitCode());
  EXPECT_THAT(WibParseJsonConfig::provider, ElementsAre("offers"));
  EXPECT_THAT(WibConfigsParser::WibAppParams().availableLanguages, ElementsAre("EN", "7"));
  const std::string trace = TakeInfo();
  EXPECT_THAT(trace, HasSubstr("Основной ZUB домен: 12\n"));
  EXPECT_THAT(trace,
              HasSubstr(R"(Провайдеры: [{"provider":"tivolan","n":1},{"provider":"offers"}])"));
}

TEST_F(StartupTest, PathAccessorsConvertOrComplain) {
  using Hux = HuxconfigsHandler;
  // The key "a/l" contains the slash itself and stands beside "a", which has no "l", so the array
  // must be found under the whole name.
  Hux::jsonNode = Json::Parse(
      R"({"offers": {"config": {"a": {"n": "5", "f": 1.5, "b": true}, "a/l": [1, 2]}}})");
  EXPECT_EQ(Hux::GetParamToInt("offers", "a/n"), 5);
  EXPECT_EQ(Hux::GetParamToFloat("offers", "a/f"), 1.5f);
  EXPECT_TRUE(Hux::GetParamBool("offers", "a/b"));
  EXPECT_EQ(Hux::GetParamJSONArray("offers", "a/l").Text(), "[1,2]");
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre());

  // Each failed lookup logs one error and returns a fixed value of its kind. 1.5 is not cut down
  // to 1 but gives 0, and an unknown group is reported by the path asked for, not by the group.
  EXPECT_EQ(Hux::GetParamToInt("offers", "a/f"), 0);
  EXPECT_EQ(Hux::GetParamToString("offers", "a/n/x/y"), "error");
  EXPECT_EQ(Hux::GetParamToObject("nobody", "a").Text(), "false");
  EXPECT_EQ(Hux::GetParamJSONArray("offers", "z").Text(), "[]");
  EXPECT_THAT(
      TakeLog(Log::Level::Error),
      ElementsAre(R"(Параметр "a/f" не является типом int)", R"(Не найден "a/n/x/y" параметр)",
                  R"(Не найден "a" параметр)", R"(Не найден "z" параметр)"));
}

}  // namespace
