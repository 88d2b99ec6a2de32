/*
 * Counts pointer presses in two integer statistics of a shared view model. Each frame looks for
 * presses that have just begun and raises the matching counter; the listeners set up in OnStart
 * then log the new value. The model must hold both keys as integers.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Integers.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "services/statistics/ViewModel.h"

namespace ZeltDev::Mechanics::Statistics {

/// For development scenes: counts presses of the two pointer buttons in two statistics, and logs
/// every change of those.
class PropertySetter final : public Component {
 public:
  void Describe(Fields& field) override { field("targetStats", targetStats); }

 private:
  static constexpr const char* kKillCount = "killCount";
  static constexpr const char* kDeathCount = "deathCount";

  void OnStart() override {
    for (const char* key : {kKillCount, kDeathCount}) {
      // The key is captured as a pointer, which stays valid because it points to a string literal.
      Listen(Counter(key).onValueChanged, [key](int value) {
        Log::Info(fmt::format("Property with key {} is updated. Current value: {}", key, value));
      });
    }
  }

  void OnFrame() override {
    if (WasPressed(input::Touches(), input::Button::Left)) Increment(Counter(kKillCount));
    if (WasPressed(input::SideButtons(), input::Button::Right)) Increment(Counter(kDeathCount));
  }

  static bool WasPressed(const std::vector<input::Touch>& touches, input::Button button) {
    return std::ranges::any_of(touches, [button](const input::Touch& touch) {
      // Only the beginning of a press counts, so a held button adds 1 and not 1 per frame. Two
      // matching touches that begin in the same frame also add 1.
      return touch.button == button && touch.phase == input::Phase::Began;
    });
  }

  Property<int>& Counter(const char* key) const {
    Property<int>* counter = targetStats->GetInteger(key);
    // GetInteger returns null for an unknown key and throws by itself for another type; after this
    // check callers can work with a reference.
    if (!counter) throw std::out_of_range(fmt::format("There is no statistic '{}'", key));
    return *counter;
  }

  static void Increment(Property<int>& counter) {
    counter.SetValue(AddWithinLimits(counter.Value(), 1));
  }

  Asset<ViewModel> targetStats;
};

REGISTER_TYPE(PropertySetter);

}  // namespace ZeltDev::Mechanics::Statistics
