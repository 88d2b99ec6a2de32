#include "config/debug/CDebug.h"
#include "engine/navigation/Surface.h"
#include "race/clock/Timer.h"
#include "race/traffic/CarsNavigation.h"
#include "race/traffic/ObjectPool.h"
#include "services/ui/CoroutineExtension.h"

/// Fills one lane with cars in the traffic mode, and sends each round again at the lane's end.
class RoadTraffic final : public Component {
 public:
  void Describe(Fields& field) override {
    field("startPoint", startPoint);
    field("navigation", navigation);
    field("timer", timer);
    field("carCount", carCount);
    field("delay", delay);
    field("carSpeed", carSpeed);
    field("carPrefabs", carPrefabs);
    field.State("carPool", carPool.GetAllElements());
  }

 private:
  static constexpr const char* kLogTag = "RoadTraffic";

  void OnCreate() override {
    if (StoredGameMode() != GameMode::SoloCarRace) return;
    Listen(timer->onRaceStarted, [this] { InitializeTraffic(); });
    Listen(timer->onTimerEnd, [this](int) { StopAllCars(); });
    Listen(navigation->onPathEnded, [this](ObstacleCar& car) { RestartCarPath(car); });
    CDebug::Log(kLogTag, "Inited... Generating pool");
    carPool = ObjectPool<ObstacleCar>(carPrefabs, carCount, &*startPoint);
    // Now, behind the loading screen, rather than when the first car drives off.
    ::navigation::Surface::Current().Bake();
  }

  void InitializeTraffic() {
    for (const Ref<ObstacleCar>& car : carPool.GetAllElements()) car->Agent().SetSpeed(carSpeed);
    navigation->SetCarsToStartPoints(carPool.GetAllFreeElements());
    carRunner.SetCoroutine(Start(ReleaseCars()));
  }

  Routine ReleaseCars() const {
    while (true) {
      co_await Wait::Seconds(delay);
      if (!IsActiveAndEnabled()) co_return;
      ObstacleCar* car = carPool.HasFreeElement();
      if (!car) break;
      SetCarTarget(*car);
    }
    CDebug::Log(kLogTag, "Машины в пуле закончились, остановлен автоспавн машин.");
  }

  void SetCarTarget(ObstacleCar& car) const {
    car.Object().SetActive(true);
    navigation->SetStartTarget(car, true);
  }

  void RestartCarPath(ObstacleCar& car) const {
    car.Agent().ResetPath();
    if (carPool.TryReturnObjectToPool(car)) SetCarTarget(car);
  }

  void StopAllCars() const {
    for (const Ref<ObstacleCar>& car : carPool.GetAllElements()) car->Agent().Stop();
  }

  /// Holds the pool, and so is where released cars enter the lane.
  Ref<SceneObject> startPoint;
  Ref<CarsNavigation> navigation;
  Ref<Timer> timer;
  int carCount = 10;
  /// Seconds between two releases.
  float delay = 6;
  /// Metres a second.
  float carSpeed = 15;
  std::vector<Asset<Template>> carPrefabs;

  ObjectPool<ObstacleCar> carPool;
  ZeltDev::Extensions::CoroutineExtension carRunner{*this};
};
REGISTER_TYPE(RoadTraffic);
