/*
 * Checks small engine building blocks that need no scene: events, rotations, colors and number
 * parsing. The cases are chosen at the edges, where a handler changes the event that is calling
 * it, angles become ambiguous or a text is almost valid.
 */
#include <gmock/gmock.h>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace {

TEST(Event, HandlersMaySubscribeUnsubscribeAndDestroyWhileItIsRaised) {
  auto event = std::make_unique<Event<int>>();
  std::string calls;
  Subscription second;
  Subscription late;
  const Subscription first = event->Subscribe([&](int) {
    calls += "first ";
    second.End();
    late = event->Subscribe([&](int) { calls += "late "; });
    // The event is destroyed inside its own handler. The ended subscription is skipped and the new
    // one is not called, but the third handler still gets its 7.
    event.reset();
  });
  second = event->Subscribe([&](int) { calls += "second "; });
  const Subscription third = event->Subscribe([&](int n) { calls += std::to_string(n); });

  event->Raise(7);

  EXPECT_EQ(calls, "first 7");
}

TEST(Math, APositiveYawTurnsRightAndEulerAnglesRoundTrip) {
  EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
  // At a pitch of 90, yaw and roll turn about the same axis, so the last triple returns unchanged
  // only if the roll is taken as 0.
  for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(350, 45, 300), Vec3(90, 30, 0)}) {
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
  }
  // Straight down is parallel to the up axis, which leaves no sideways direction to derive from
  // the two.
  EXPECT_LT(glm::distance(LookAlong({0, -3, 0}) * kForward, -kUp), 1e-5f);
}

TEST(Color, ReadsHtmlCodesAndRefusesOthers) {
  EXPECT_EQ(Color::FromHtml("#f80")->HexRgba(), "FF8800FF");
  EXPECT_EQ(Color::FromHtml("#11223344")->HexRgba(), "11223344");
  EXPECT_EQ(Color::FromHtml("TEAL")->HexRgb(), "008080");
  // 0.5 times 255 is 127.5, which rounds up to 128, or 80 in hexadecimal.
  EXPECT_EQ((Color{1, 0.5f, 0}).HexRgb(), "FF8000");
  // "#-1-1-1" has the length of a six-digit code, and each pair would pass a number parser that
  // accepts signs.
  for (const char* code : {"", "#", "#12345", "#-1-1-1", "112233", "#GG0000"}) {
    EXPECT_FALSE(Color::FromHtml(code)) << code;
  }
}

TEST(Strings, ANumberMustFillTheTextAndFitItsType) {
  EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
  // The last text is one more than a 32-bit int can hold.
  for (const char* text : {"", "+-1", "1.5", "12x", "2147483648"}) {
    EXPECT_FALSE(ParseNumber<int>(text)) << text;
  }
}

}  // namespace
