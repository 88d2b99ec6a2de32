// The components that turn what happens in a race into statistics.

#include "engine/core/Integers.h"
#include "race/clock/Timer.h"
#include "race/flow/EndGameController.h"
#include "race/respawn/PlayerKillListener.h"
#include "race/rewards/RewardGivers.h"
#include "services/statistics/AbstractPropertySetter.h"

namespace Statistics = ZeltDev::Mechanics::Statistics;

// Finds a statistic by its key on first use and keeps the pointer, so that later calls skip the
// search.
template <class T>
class StatisticsPropertySetter final : public Statistics::AbstractPropertySetter<T> {
 public:
  Statistics::Property<T>& Property() override {
    if (!property) property = this->viewModel->template GetPropertyBy<T>(this->propertyKey);
    // A wrong key shows up only when the statistic is first used, not when the component is
    // created. The pointer stays null, so the next call searches again and throws again.
    if (!property) throw std::runtime_error("There is no statistic '" + this->propertyKey + "'");
    return *property;
  }

 private:
  /// Lives in the view model, which this component holds.
  Statistics::Property<T>* property = nullptr;
};

using StatisticsPropertySetterBool = StatisticsPropertySetter<bool>;
using StatisticsPropertySetterInt = StatisticsPropertySetter<int>;
// A template cannot be registered as such, so each instantiation in use gets a name of its own.
REGISTER_TYPE(StatisticsPropertySetterBool);
REGISTER_TYPE(StatisticsPropertySetterInt);

/// Sets a flag, or adds one to a counter.
template <class T>
class StatisticListener : public Component {
 public:
  void Describe(Fields& field) override { field("statistics", statistics); }

 protected:
  void Record() const {
    // Decided at compile time, so a flag never has to compile the arithmetic of a counter.
    if constexpr (std::is_same_v<T, bool>) {
      statistics->SetPropertyValue(true);
    } else {
      // A plain + 1 on the largest int would overflow, which is undefined for signed numbers. The
      // old value is read from the property, but the new one goes through the setter.
      statistics->SetPropertyValue(AddWithinLimits(statistics->Property().Value(), 1));
    }
  }

 private:
  Ref<StatisticsPropertySetter<T>> statistics;
};

// Sets its flag when a race is won, but in sprint mode only.
class FirstPlaceStatisticListener final : public StatisticListener<bool> {
 public:
  void Describe(Fields& field) override {
    // The override replaces the base version, so without this call the statistics reference would
    // no longer be described. The other listeners do the same.
    StatisticListener::Describe(field);
    field("endGameController", endGameController);
  }

 private:
  void OnCreate() override {
    Listen(endGameController->onWin, [this] {
      // The mode is read at the moment of the win, not when the listener is created.
      if (StoredGameMode() == GameMode::SprintRace) Record();
    });
  }

  Ref<EndGameController> endGameController;
};
REGISTER_TYPE(FirstPlaceStatisticListener);

// Counts gold medals. Other medals leave the counter alone, and the event's second argument is
// ignored.
class GoldMedalStatisticListener final : public StatisticListener<int> {
 public:
  void Describe(Fields& field) override {
    StatisticListener::Describe(field);
    field("timer", timer);
  }

 private:
  void OnCreate() override {
    Listen(timer->onMedalReceive, [this](Medals medal, bool) {
      if (medal == Medals::Gold) Record();
    });
  }

  Ref<Timer> timer;
};
REGISTER_TYPE(GoldMedalStatisticListener);

// Adds one for each reward given, whatever number the event carries.
class MoveNearCarStatisticListener final : public StatisticListener<int> {
 public:
  void Describe(Fields& field) override {
    StatisticListener::Describe(field);
    field("rewardGiver", rewardGiver);
  }

 private:
  void OnCreate() override {
    Listen(rewardGiver->OnRewardGiven, [this](int) { Record(); });
  }

  Ref<RewardGiver> rewardGiver;
};
REGISTER_TYPE(MoveNearCarStatisticListener);

// Sets its flag when the timed reward is received. Further events write the same true again, so
// repeats do no harm.
class MoveNearRoadStatisticListener final : public StatisticListener<bool> {
 public:
  void Describe(Fields& field) override {
    StatisticListener::Describe(field);
    field("rewardGiver", rewardGiver);
  }

 private:
  void OnCreate() override {
    Listen(rewardGiver->onAchiveTimeReceived, [this] { Record(); });
  }

  Ref<RewardGiverTimer> rewardGiver;
};
REGISTER_TYPE(MoveNearRoadStatisticListener);

// Adds one each time the kill listener raises its event; the event carries no details, so kills
// are not told apart.
class PlayerKillStatisticListener final : public StatisticListener<int> {
 public:
  void Describe(Fields& field) override {
    StatisticListener::Describe(field);
    field("killListener", killListener);
  }

 private:
  void OnCreate() override {
    Listen(killListener->onPlayerKill, [this] { Record(); });
  }

  Ref<PlayerKillListener> killListener;
};
REGISTER_TYPE(PlayerKillStatisticListener);
