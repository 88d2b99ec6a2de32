// Whole launches on one data folder against a configuration service on loopback.

#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "support/GameProcess.h"
#include "support/LoopbackServer.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

// Both paths are relative to the asset folder, which each test may change without touching
// another's.
constexpr const char* kAppConfig = "streaming/app_config.json";
constexpr const char* kDefaultConfig = "streaming/default_storage_config.json";

/// A sound answer in which every provider has this version.
json Answer(const std::string& version, const std::string& marker = "") {
  // Answer("v1") yields the group "gv1" and version "v1" for each provider, which the game labels
  // "gv1-live v1". The marker changes the text but not the version, so a test can tell which of
  // two equal versions is in use.
  json answer = {{"system", {{"group_version", "g" + version}}}};
  for (const char* provider : {"tivolan_behaviour", "offers", "balance"}) {
    answer[provider] = {
        {"config", {{"marker", marker}}}, {"config_type", "live"}, {"version", version}};
  }
  return answer;
}

// A JSON merge patch: null removes a key, objects are merged, and any other value replaces the old
// one. The tree is passed by value, so the caller's copy stays as it was.
json Patched(json tree, const char* patch) {
  tree.merge_patch(json::parse(patch));
  return tree;
}

// Launches within a test share the data folder, so each starts from what the one before has
// stored. The asset folder points the game at the loopback server.
class RemoteConfigurationTest : public testing::Test {
 protected:
  // What one launch settled on, gathered from its fields and its log.
  struct Outcome {
    /// As the log names it.
    std::string source;
    // The configuration exactly as the game holds it, so comparisons are by character and not by
    // JSON value.
    std::string text;
    /// Of the provider "tivolan_behaviour".
    std::string label;
    std::string log;
  };

  // The loading scene is emptied, so the launch stops there with its configuration chosen. Only
  // the service's address is changed in the shipped settings, and the patched tree is kept as the
  // base for further changes.
  RemoteConfigurationTest() {
    assets.LinkShippedAssets();
    assets.Write("scenes/Loading.yaml", "[]");
    appConfig = json::parse(assets.Read(kAppConfig));
    appConfig["zub"]["main_zub_domain"] = server.Address();
    assets.Write(kAppConfig, appConfig.dump());
  }

  std::vector<std::string> Options(const std::string& appVersion = "1.0") const {
    return {"--assets", assets.Path(), "--app-version", appVersion};
  }

  /// Ends with a kill: what a launch stores must not depend on a clean exit.
  Outcome Launch(const std::string& answer, int status = 200,
                 const std::string& appVersion = "1.0") {
    // The answer must be in place before the process starts, as the request is part of its launch.
    server.Answer(answer, status);
    GameProcess game(data, Options(appVersion));
    game.Do("until-scene Loading 6");
    // Fields can be read only while the process lives, so they are copied before the kill.
    const json held = game.FieldsOf("HuxconfigsHandler");
    game.Kill();
    const std::string log = game.LogText();
    // The source is what stands between the mark and the next "<", so the launch must have logged
    // the mark. The view points into the local log, and the result copies what it needs.
    const std::string_view rest =
        std::string_view(log).substr(log.find(kSourceMark) + kSourceMark.size());
    return {std::string(rest.substr(0, rest.find('<'))), held["default_storage_config"],
            held["Config_version_tivolan_behaviour"], log};
  }

  // Offline here means a server that answers 503 with no body. It still records the request, which
  // the test of request bodies relies on.
  Outcome LaunchOffline() { return Launch("", 503); }

  static constexpr std::string_view kSourceMark = "конфигурации взяты с ";
  static constexpr std::string_view kServer = "сервера";
  static constexpr std::string_view kStore = "settings.db";
  static constexpr std::string_view kShipped = "default_storage_config";

  LoopbackServer server;
  TempFolder assets;
  TempFolder data;
  json appConfig;
};

TEST_F(RemoteConfigurationTest, TheShippedGameReachesTheLoadingSceneAtOnceWithoutAServer) {
  // Runs without the asset option, so nothing redirects the request to the loopback server. Half a
  // second to the loading scene leaves no room for waiting on the network.
  GameProcess game(data);
  game.Do("until-scene Loading 0.5");
  EXPECT_THAT(game.LogLines("error"),
              testing::Contains(HasSubstr("Результат запроса: <color=red>")));
  EXPECT_THAT(game.LogLines("exception"), testing::IsEmpty());

  // Other plugin calls are skipped. The start must be reported once per provider, in this order.
  std::vector<std::string> versions;
  const json answer = game.Do("plugin-calls");
  for (const json& call : answer["calls"]) {
    if (call["method"] == "logEventWithData" && call["args"][0] == "hux.inited") {
      versions.push_back(call["args"][1]["version_config"]);
    }
  }
  using testing::StartsWith;
  EXPECT_THAT(versions, testing::ElementsAre(StartsWith("tivolan_behaviour: "),
                                             StartsWith("offers: "), StartsWith("balance: ")));
}

TEST_F(RemoteConfigurationTest, PostsOneRequestALaunchWithALastingIdentifier) {
  LaunchOffline();
  assets.Write(kAppConfig,
               Patched(appConfig, R"({"build_params": {"build_type": "beta"}})").dump());
  // The beta build must send the mode "test", and the quotes in the version show whether the game
  // escapes what it puts into the body.
  Launch("", 503, "2 \"beta\"");

  // The settings are opened in the test's own process, which is possible as the game has been
  // killed by then. Both bodies below must carry this one identifier, so it survived the first
  // launch.
  Settings::Open(data.Path());
  const std::string id = Settings::GetString("uniqueID");
  Settings::Close();
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  // Built as raw text, uneven spaces included, because the body is compared character by
  // character. A JSON library would write the spaces differently.
  const auto body = [&](const std::string& mode, const std::string& version) {
    return R"({"app":{"inner_id":"switchback","tech_version":1,"version_sdk": "1.9.6","mode": ")" +
           mode + R"(","version_name": ")" + version + R"("},"device":{"device_id": ")" + id +
           R"("},"request":[{"provider":"tivolan_behaviour"},{"provider":"offers"},{"provider":"balance"}]})";
  };
  const std::vector<LoopbackServer::Received> requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method + " " + requests[0].path, "POST /api/v2/get-config");
  EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/json");
  EXPECT_EQ(requests[0].body, body("live", "1.0"));
  EXPECT_EQ(requests[1].body, body("test", R"(2 \"beta\")"));
}

TEST_F(RemoteConfigurationTest, ChoosesBetweenAnswerStoredCopyAndShippedFileByVersion) {
  const std::string shipped = assets.Read(kDefaultConfig);
  const std::string first = Answer("v1").dump();
  const std::string reworded = Answer("v1", "reworded").dump();
  const std::string plain = Answer("77").dump();
  // Returns the label so that a caller can check it in the same line or ignore it.
  const auto expect = [](const Outcome& outcome, std::string_view source, const std::string& text) {
    EXPECT_EQ(outcome.source, source) << outcome.log;
    EXPECT_EQ(outcome.text, text);
    return outcome.label;
  };

  // With nothing stored the shipped file is used and stored, so the second offline launch already
  // finds a copy.
  expect(LaunchOffline(), kShipped, shipped);
  expect(LaunchOffline(), kStore, shipped);
  EXPECT_EQ(expect(Launch(first), kServer, first), "gv1-live v1");
  // The version is the same as the stored one, so the new wording is ignored and the stored text
  // stays in use.
  EXPECT_EQ(expect(Launch(reworded), kStore, first), "gv1-live v1");
  expect(LaunchOffline(), kStore, first);
  // An update of the app drops the stored copy.
  expect(Launch(reworded, 200, "1.1"), kServer, reworded);
  // Offline, a stored version without a "v" gives way to the shipped one.
  expect(Launch(plain, 200, "1.1"), kServer, plain);
  expect(Launch("", 503, "1.1"), kShipped, shipped);
  expect(Launch(plain, 200, "1.1"), kServer, plain);
}

TEST_F(RemoteConfigurationTest, AnUnusableAnswerFallsBackAndStoresNothing) {
  const std::string good = Answer("v1").dump();
  Launch(good);
  // Its version differs from the stored one, so if any case below were accepted, both text and
  // label would change.
  const json next = Answer("v2");
  // Well-formed brackets nested 100,000 deep: the game must reject them with a log line and not
  // run out of stack.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // Each answer comes with words its log must contain. Trailing spaces are valid JSON, so only the
  // size limit can turn down the padded answer.
  const std::pair<std::string, const char*> cases[] = {
      {"<html>Hotel login</html>", "не является объектом JSON"},
      {"[1]", "не является объектом JSON"},
      {ReplaceAll(next.dump(), R"("")", deep), "не является объектом JSON"},
      {next.dump() + std::string(Http::kMaxBodyBytes, ' '), "The answer is too long"},
      {Patched(next, R"({"offers": null})").dump(), ""},
      {Patched(next, R"({"offers": 5})").dump(), "Провайдер offers не является объектом"},
      {Patched(next, R"({"offers": {"config": {"marker": null}}})").dump(),
       "Провайдер offers пустой"},
      {Patched(next, R"({"balance": {"error": 1, "message": "User group not found"}})").dump(),
       "Провайдер balance с такой версией группы не найден"},
  };
  for (const auto& [answer, reason] : cases) {
    // The cases share one data folder, so a bad answer that got stored would also show in the
    // cases after it.
    const Outcome outcome = Launch(answer);
    EXPECT_EQ(outcome.text, good) << answer.substr(0, 200);
    EXPECT_EQ(outcome.label, "gv1-live v1");
    EXPECT_THAT(outcome.log, HasSubstr(reason));
  }
}

TEST_F(RemoteConfigurationTest, AnAnswerWithoutAGroupIsAppliedButNeverPassesAsCurrent) {
  const std::string first = Answer("v1").dump();
  const std::string ungrouped = Patched(Answer("v2"), R"({"system": null})").dump();
  Launch(first);
  // The text is used although its label is an error. The next launch must go back to "v1", so the
  // answer without a group must not hold its place against one that has it.
  const Outcome outcome = Launch(ungrouped);
  EXPECT_EQ(outcome.text, ungrouped);
  EXPECT_EQ(outcome.label, "Error getting configuration group version");
  EXPECT_EQ(Launch(first).text, first);
}

TEST_F(RemoteConfigurationTest, ADamagedStoredCopyOrSettingsFileCountsAsAbsent) {
  const std::string answer = Answer("v1").dump();
  Launch(answer);
  Settings::Open(data.Path());
  // The first 20 characters are broken JSON. Normally the same version would come from the store,
  // so reading it from the server shows that the stub counted as absent.
  Settings::SetString("default_storage_config", answer.substr(0, 20));
  Settings::Close();
  EXPECT_EQ(Launch(answer).source, kServer);

  data.Write("settings.db", "no database at all");
  // SQLite may leave a write-ahead log behind after a kill. Without it, the damaged main file is
  // all that the next launch finds.
  std::remove((data / "settings.db-wal").c_str());
  const Outcome afresh = LaunchOffline();
  EXPECT_EQ(afresh.source, kShipped);
  EXPECT_THAT(afresh.log, HasSubstr("error The settings file is damaged"));
}

TEST_F(RemoteConfigurationTest, FramesGoOnWhileAHangingServerUsesUpItsFiveSeconds) {
  server.Hang();
  GameProcess game(data, Options());
  // Six seconds leave one to spare after the five that the request may take.
  game.Do("until-scene Loading 6");
  // Frames run no faster than the wall clock here, and a blocked loop would have run one.
  EXPECT_GT(game.Do("stats")["frames"], 30);
  EXPECT_THAT(game.LogText(), HasSubstr("<color=red>Timeout was reached"));
}

TEST_F(RemoteConfigurationTest, AnEndlessAnswerIsCutOffAndFallsBack) {
  server.Flood();
  GameProcess game(data, Options());
  game.Do("until-scene Loading 6");
  // The data folder is new, so the shipped file is the only thing left to fall back on. A
  // string_view can't be joined with "+" here, hence the "+=".
  EXPECT_THAT(game.LogText(), HasSubstr(std::string(kSourceMark) += kShipped));
}

TEST_F(RemoteConfigurationTest, AFaultyShippedFileEndsTheRunWithItsErrorLine) {
  const auto app = [&](const char* patch) { return Patched(appConfig, patch).dump(); };
  // A case without content stands for a missing file, the others replace it. Each names words that
  // must be in the one error line of that run.
  const std::tuple<const char*, std::optional<std::string>, const char*> cases[] = {
      {kAppConfig, std::nullopt, "Отсутствует файл app_config.json"},
      {kAppConfig, "{\"zub\":", "Файл app_config.json повреждён"},
      {kAppConfig, app(R"({"zub": 1})"),
       "В файле app_config.json, отсутствует ключ main_zub_domain"},
      {kAppConfig, app(R"({"build_params": {"inner_id": ""}})"),
       "В файле app_config.json, ключ inner_id пустой"},
      {kAppConfig, app(R"({"build_params": {"available_languages": "EN"}})"),
       "отсутствует ключ available_languages"},
      {kDefaultConfig, std::nullopt, "Отсутствует файл default_storage_config.json"},
      {kDefaultConfig, "[]", "Файл default_storage_config.json повреждён"},
      {kDefaultConfig, "{}", "отсутствует ключ 'tivolan_behaviour'"},
      {kDefaultConfig, R"({"tivolan_behaviour": ""})", "ключ tivolan_behaviour пустой"},
  };
  for (const auto& [file, content, line] : cases) {
    // The file's sound content is kept and written back, so that each case has a single fault.
    const std::string sound = assets.Read(file);
    std::remove((assets / file).c_str());
    if (content) assets.Write(file, *content);
    GameProcess game(data, Options());
    // The run must end with a failing exit code and exactly one error line, so one fault may not
    // set off further messages.
    EXPECT_NE(game.Quit(), 0) << line;
    EXPECT_THAT(game.LogLines("error"), testing::ElementsAre(HasSubstr(line)));
    assets.Write(file, sound);
  }
}

TEST_F(RemoteConfigurationTest, TheKitStartsAlsoWhenTheFirstSceneLacksItsRoot) {
  // An empty first scene takes away the root object, yet the configuration must still be chosen as
  // on any launch.
  assets.Write("scenes/SceneCustomCode.yaml", "[]");
  EXPECT_EQ(LaunchOffline().source, kShipped);
}

}  // namespace
