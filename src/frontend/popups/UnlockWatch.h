#pragma once

#include <functional>
#include <vector>

#include "services/achievements/Achievement.h"

using ZeltDev::Mechanics::AchievementsManager::Achievement;

/// Reports each of some achievements once, when it unlocks. Those unlocked already are ignored.
class UnlockWatch {
 public:
  using Report = std::function<void(const Asset<Achievement>&)>;

  /// `achievements` must outlive the watch.
  void Begin(const std::vector<Asset<Achievement>>& achievements, const Report& report) {
    for (const Asset<Achievement>& achievement : achievements) {
      if (achievement->IsUnlocked()) continue;
      subscriptions.push_back(achievement->onUnlocked.Subscribe(
          [this, &achievement, report, index = subscriptions.size()] {
            if (!achievement->IsUnlocked()) return;
            subscriptions[index].End();
            report(achievement);
          }));
    }
  }

 private:
  std::vector<Subscription> subscriptions;
};
