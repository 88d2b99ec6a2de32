#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Log.h"

/// Runs `callback` at once when the service is ready, and otherwise when it raises `onReady`; an
/// exception is then logged, so that the other callbacks still run. The callback stays subscribed,
/// so it should hold values and Refs only.
inline void RunWhenReady(bool isReady, Event<>& onReady, std::function<void()> callback) {
  if (isReady) {
    callback();
  } else {
    onReady.Subscribe([callback = std::move(callback)] { Log::Guard(callback); }).Keep();
  }
}
