#pragma once

#include <chrono>
#include <cstdint>

/// Time as the game sees it. It stands still within a frame and moves only by Advance, so a run is
/// the same whether the frames come from a window or from a script. Durations are in seconds.
namespace Clock {

inline constexpr float kPhysicsStep = 0.02f;

/// Begins a frame that took `realSeconds`.
void Advance(double realSeconds);

/// The number of frames begun so far.
std::int64_t Frame();

/// Time since launch that follows the time scale, and this frame's share of it.
double GameTime();
float FrameTime();

/// Time since launch that ignores the time scale, and this frame's share of it.
double RealTime();
float RealFrameTime();

/// How fast game time passes, from the next frame on; 0 stops it.
float Scale();
void SetScale(float scale);

/// The device's date and time.
std::chrono::system_clock::time_point Now();

/// Sets the device's date and time, which from then on moves with RealTime instead of by itself.
void SetNow(std::chrono::system_clock::time_point now);

}  // namespace Clock
