#pragma once

#include <memory>
#include <string>

#include "config/analytics/AnaliticsBridge.h"

/// Sends one of the game's events; the scene file names it and the subclass gives its parameters.
class AbstractAnalytics : public Component {
 public:
  using Data = ZeltDev::AnalyticsBridge::TextMap;

  void Describe(Fields& field) override { field("eventName", eventName); }

 protected:
  virtual Data GetAnalyticsData() = 0;

  /// A failure to gather the parameters is logged, and nothing is sent.
  void SendAnalytics();

  /// Sends after that much real time, with the values of that moment; or, when this sender is gone
  /// by then, with the last that it had.
  void SendAnalyticsAfter(int milliseconds);

 private:
  void OnDestroy() final;

  std::string eventName;
  /// Shared with the waits that are under way.
  std::shared_ptr<Data> lastData = std::make_shared<Data>();
};
