/*
 * Schedules OnLateStart from OnStart, and again from a later OnEnable if the step is still due.
 */
#include "frontend/widgets/LateStarter.h"

#include <utility>

void LateStarter::OnEnable() {
  // Before OnStart has run there is nothing to resume, as OnStart schedules the first wait itself.
  if (hasStarted && !hasLateStarted) Start(AwaitFrameEnd());
}

void LateStarter::OnStart() {
  hasStarted = true;
  Start(AwaitFrameEnd());
}

Routine LateStarter::AwaitFrameEnd() {
  co_await Wait::EndOfFrame();
  // Should two waits both finish, the exchange lets only the first through.
  if (!std::exchange(hasLateStarted, true)) OnLateStart();
}
