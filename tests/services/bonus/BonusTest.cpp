/*
 * Checks the timed bonus from claim to payout: a claim pays coins, stores its start date and sets
 * the next release four hours later, which the text views show. The clock is either the device's,
 * which the fixture pins, or a server's, fetched from a loopback server by the request manager.
 * Time moves only by the seconds passed to the loop, so expected dates can be computed exactly,
 * and the order of AddClock, AwaitAnswer and OpenMenu decides whether a handler exists before the
 * answer arrives.
 */
#include <fmt/core.h>

#include <thread>

#include "engine/core/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/bonus/BonusHandlers.h"
#include "services/bonus/DateTimePrefs.h"
#include "services/bonus/DateTimeUTCRequestManager.h"
#include "services/coins/Currency.h"
#include "support/LoopbackServer.h"
#include "support/SceneTest.h"

namespace {

using namespace std::chrono_literals;
using namespace ZeltDev::DailyBonusManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// 09:34 at five hours behind UTC is 14:34 UTC, so a claim at that moment is released at 18:34.
constexpr const char* kServerAnswer =
    R"({"$id": "1", "currentDateTime": "2024-03-05T09:34-05:00"})";

class Bonus : public SceneTest {
 protected:
  // With the four-hour period, a claim at this start is released at 07:00.
  Bonus() { Clock::SetNow(std::chrono::sys_days(2030y / 1 / 2) + 3h); }

  void OpenMenu() {
    LoadScene(R"(
- {name: Bonus, template: services/bonus}
- {name: Claim, components: {Button: , ButtonGetBonus: {bonusItem: bonus/gift}}}
- {name: Left, components: {Text: , BonusRemainTimeView: {abstractBonus: bonus/gift}}}
- {name: Date, components: {Text: , BonusReleaseDateView: {abstractBonus: bonus/gift}}}
- name: Amount
  components:
    Text:
    ConsumableBonusViewController: {shopData: bonus/gift_coins, ConsumableBonusText: .}
- {name: Popup, active: false, components: {OnEnableOnDisableGetBonus: {bonusItem: bonus/gift}}})");
  }

  void AddClock(bool requestThroughAsync = false) {
    LoadScene(fmt::format(R"(
- name: Clock
  components:
    DateTimeUTCRequestManager: {{url: "{}/api/json/est/now", requestThroughAsync: {}}})",
                          server.Address(), requestThroughAsync));
  }

  /// Lets the request finish without letting time pass.
  void AwaitAnswer() {
    // Runs at least three frames, since nothing may be in flight before the request has been sent.
    // The sleep gives the answer real time to arrive, while the zero step keeps the game's clock
    // still.
    for (int frames = 0; frames < 3 || Http::InFlight(); ++frames) {
      std::this_thread::sleep_for(1ms);
      engine->loop.RunFrame(0, false);
    }
  }

  static void Claim() { Get<ui::Button>("Claim").onClick.Raise(); }
  static int Coins() { return Asset<Currency>::Load("coins/coins")->GetCurrency(); }
  static std::string TextOf(const char* path) { return Get<ui::Text>(path).GetText(); }

  LoopbackServer server;
};

TEST_F(Bonus, PaysOncePerPeriodAndCountsDownWhileGameTimeStands) {
  Clock::SetScale(0);
  OpenMenu();
  RunFrames();
  // Before the first claim there is no start date, so the view shows the default date and nothing
  // is left to wait for.
  EXPECT_EQ(TextOf("Date"), "01/01/0001 00:00:00");
  EXPECT_EQ(TextOf("Left"), "00d 00h 00m 00s");

  Claim();
  EXPECT_EQ(TextOf("Amount"), "+50");
  EXPECT_EQ(TextOf("Date"), "01/02/2030 07:00:00");
  // 1 h 0 min 55.5 s of the four hours pass, which leaves 2 h 59 min 4.5 s; the view cuts off the
  // fraction.
  engine->loop.RunFrame(3600 + 55.5, false);
  EXPECT_EQ(TextOf("Left"), "00d 02h 59m 04s");
  Claim();
  EXPECT_EQ(Coins(), 50);

  engine->loop.RunFrame(3 * 3600, false);
  // Showing and hiding the popup together pay only once.
  ObjectAt("Popup").SetActive(true);
  ObjectAt("Popup").SetActive(false);
  EXPECT_EQ(Coins(), 100);
}

TEST_F(Bonus, IsGrantedExactlyAtItsReleaseDate) {
  OpenMenu();
  Claim();
  // Lands on the release date to the second, so the comparison has to include equality.
  engine->loop.RunFrame(4 * 3600, false);
  Claim();
  EXPECT_EQ(Coins(), 100);
}

TEST_F(Bonus, AHandlerGoesOverToTheServersClockWhenThatAnswers) {
  server.Answer(kServerAnswer);
  AddClock();
  OpenMenu();
  // The handler is already there with the device's clock when the answer arrives, and has to
  // switch over.
  AwaitAnswer();
  Claim();
  EXPECT_EQ(TextOf("Date"), "03/05/2024 18:34:00");
}

TEST_F(Bonus, ALaterHandlerTakesTheServersClockWithoutAskingAgain) {
  server.Answer(kServerAnswer);
  AddClock(true);
  AwaitAnswer();
  // The server's time runs on after the answer: 14:34 plus 90 s is 14:35:30, and four hours later
  // 18:35:30.
  engine->loop.RunFrame(90, false);
  AddClock();
  AwaitAnswer();
  OpenMenu();
  Claim();
  EXPECT_EQ(TextOf("Date"), "03/05/2024 18:35:30");
  // Fatal, because the next line indexes the list. The second manager must not have sent a request
  // of its own.
  ASSERT_EQ(server.Requests().size(), 1);
  EXPECT_EQ(server.Requests()[0].path, "/api/json/est/now");
}

TEST_F(Bonus, AnUnusableAnswerIsLoggedAndLeavesTheDevicesClock) {
  const struct {
    const char* body;
    int status;
    const char* line;
    size_t exceptions;
  } cases[] = {
      {kServerAnswer, 502, "[Webrequest] error on url=", 0},
      {"", 200, "[Webrequest] successful=", 0},
      {"<html>", 200, "[Webrequest] successful=<html>", 1},
      {"{}", 200, "[Webrequest] successful={}", 1},
      {R"({"currentDateTime": "2024-13-45T09:34"})", 200, "[Webrequest] successful=", 1},
  };
  for (const auto& each : cases) {
    server.Answer(each.body, each.status);
    AddClock();
    AwaitAnswer();
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre(StartsWith(each.line)));
    EXPECT_EQ(TakeLog(Log::Level::Exception).size(), each.exceptions) << each.body;
    ObjectAt("Clock").Destroy();
    engine->loop.RunFrame(0, false);
  }
  OpenMenu();
  Claim();
  // The device's clock is still in use and, after all those zero-length frames, still at 03:00.
  EXPECT_EQ(TextOf("Date"), "01/02/2030 07:00:00");
}

TEST_F(Bonus, StoredEntriesThatFormNoDateDoNotBlockIt) {
  const DateTime leapDay({2024, 2, 29, 13, 5, 7, 250});
  DateTimePrefs::SetDateTime("StartDategift", leapDay);
  EXPECT_EQ(DateTimePrefs::GetDateTime("StartDategift", DateTime()), leapDay);

  // Replacing only the year turns the leap day into 29 February 2099, a date that doesn't exist.
  Settings::SetInt("StartDategift.year", 2099);
  OpenMenu();
  RunSeconds(3);
  Claim();
  EXPECT_EQ(Coins(), 50);
  // One entry, although the views kept running for three seconds.
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("StartDategift")));
}

}  // namespace
