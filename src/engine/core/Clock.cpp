/*
 * Holds the time of the current frame in two running totals, one real and one for the game, which
 * change only in Advance. The date comes from the system until SetNow is called, and from then on
 * is derived from the real total.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <optional>

namespace Clock {
namespace {

using SystemClock = std::chrono::system_clock;

/// A longer stall slows the game down instead of being made up for in one leap.
constexpr double kLongestGameFrame = 0.1;

std::int64_t frame = 0;
double gameTime = 0;
double realTime = 0;
double frameTime = 0;
double realFrameTime = 0;
float timeScale = 1;
std::optional<SystemClock::time_point> virtualLaunch;

SystemClock::duration SinceLaunch() {
  return std::chrono::round<SystemClock::duration>(std::chrono::duration<double>(realTime));
}

}  // namespace

void Advance(double realSeconds) {
  ++frame;
  realFrameTime = realSeconds;
  // The cap comes before the scale: a stall of 0.5 s at scale 0.5 adds 0.05 s of game time, but
  // the full 0.5 s of real time.
  frameTime = std::min(realSeconds, kLongestGameFrame) * timeScale;
  realTime += realFrameTime;
  gameTime += frameTime;
}

std::int64_t Frame() {
  return frame;
}

double GameTime() {
  return gameTime;
}

float FrameTime() {
  return static_cast<float>(frameTime);
}

double RealTime() {
  return realTime;
}

float RealFrameTime() {
  return static_cast<float>(realFrameTime);
}

float Scale() {
  return timeScale;
}

void SetScale(float scale) {
  // Negative scales become 0, so game time cannot run backwards.
  timeScale = std::max(scale, 0.0f);
}

SystemClock::time_point Now() {
  return virtualLaunch ? *virtualLaunch + SinceLaunch() : SystemClock::now();
}

void SetNow(SystemClock::time_point now) {
  // Stores the date at launch, so that adding the elapsed time gives `now` back: 12:00:00 set 10 s
  // after launch is kept as 11:59:50.
  virtualLaunch = now - SinceLaunch();
}

}  // namespace Clock
