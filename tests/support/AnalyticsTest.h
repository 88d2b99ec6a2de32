#pragma once

#include "config/analytics/AnaliticsBridge.h"
#include "engine/java/StandIns.h"
#include "kit/analytics/EventManager.h"
#include "support/SceneTest.h"

/// A session whose analytics events reach the plug-in's stand-in.
class AnalyticsTest : public SceneTest {
 protected:
  AnalyticsTest() {
    AnalyticsManager::EventManager::Activate();
    SceneObject::Create("Analytics").AddComponent<AnaliticsBridge>();
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("InitBalance", "StartSession"));
  }

  /// The events since this was last called, each as "name key=value key=value".
  static std::vector<std::string> TakeEvents() {
    std::vector<std::string> events;
    for (const Java::StandIns::Call& call : Java::StandIns::TakeCalls()) {
      if (!call.method.starts_with("logEvent")) continue;
      events.push_back(std::get<std::string>(call.arguments.front()));
      if (const auto* pairs = std::get_if<Java::TextMap>(&call.arguments.back())) {
        for (const auto& [key, value] : *pairs) events.back() += " " + key + "=" + value;
      }
    }
    return events;
  }
};
