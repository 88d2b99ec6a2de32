/*
 * Sends real requests to a small server on this machine and to local files, and checks both
 * answers and failures. Responses arrive through a callback while the client is polled, so a
 * helper drives that loop and returns the result.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/platform/Http.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace {

Http::Response Fetch(const Http::Request& request) {
  Http::Response result;
  Http::Send(request, [&](const Http::Response& response) { result = response; });
  // The callback must not run inside Send, so the result is still untouched here. Polling then
  // goes on until no request is in flight.
  EXPECT_FALSE(result.done);
  for (; Http::InFlight(); Http::Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return result;
}

TEST(Http, ReachesLoopbackPastAProxyAndReadsFiles) {
  // The proxy points to a port where nothing answers and the exceptions are cleared, so the client
  // itself has to bypass it for loopback.
  setenv("http_proxy", "http://127.0.0.1:9", 1);
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  LoopbackServer server;
  server.Answer("pong");
  EXPECT_EQ(Fetch({.url = server.Address() + "/ping", .body = "пинг"}).body, "pong");
  EXPECT_EQ(server.Requests().at(0).body, "пинг");

  const TempFolder folder;
  folder.Write("a.json", "{}");
  EXPECT_EQ(Fetch({"file://" + folder / "a.json"}).body, "{}");
}

TEST(Http, ReportsEveryKindOfFailure) {
  const auto fails = [](const Http::Request& request) {
    const Http::Response response = Fetch(request);
    // Both parts matter: a request that was dropped without calling back would not count as a
    // reported failure.
    return response.done && !response.Succeeded();
  };
  LoopbackServer server;
  server.Answer("{}", 502);
  EXPECT_TRUE(fails({server.Address()}));
  server.Flood();
  EXPECT_TRUE(fails({server.Address()}));
  server.Hang();
  EXPECT_TRUE(fails({.url = server.Address(), .timeout = 0.1f}));
  for (const char* url : {"http://127.0.0.1:9", "ftp://127.0.0.1", "", "file:///no/such/file"}) {
    EXPECT_TRUE(fails({url})) << url;
  }
}

}  // namespace
