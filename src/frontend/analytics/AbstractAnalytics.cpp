/*
 * Gathers an event's parameters and passes them to the bridge, at once or after a wait that can
 * outlive the sender.
 */
#include "frontend/analytics/AbstractAnalytics.h"

#include "engine/core/Log.h"
#include "engine/scene/Application.h"

void AbstractAnalytics::SendAnalytics() {
  Log::Guard([this] { AnaliticsBridge::LogEventWithData(eventName, GetAnalyticsData()); });
}

void AbstractAnalytics::SendAnalyticsAfter(int milliseconds) {
  Application::CallAfter(
      static_cast<float>(milliseconds) / 1000,
      [sender = Ref<AbstractAnalytics>(this), name = eventName, held = lastData] {
        if (sender) return sender->SendAnalytics();
        if (!held->empty()) AnaliticsBridge::LogEventWithData(name, *held);
      });
}

// A use count above one means that a wait still shares the map, so the parameters are gathered
// only then.
void AbstractAnalytics::OnDestroy() {
  if (lastData.use_count() > 1) *lastData = GetAnalyticsData();
}
