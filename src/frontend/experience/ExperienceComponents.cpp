#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/experience/Experience.h"
#include "race/clock/Timer.h"
#include "race/flow/EndGameController.h"
#include "race/places/ProvNumbers.h"

/// Gives experience for a race that is decided at the finish line.
class AddExpirience final : public Component {
 public:
  void Describe(Fields& field) override {
    field("endGameController", endGameController);
    field("timer", timer);
    field("player", player);
    field("provNumbers", provNumbers);
  }

 private:
  void OnCreate() override {
    // Not onEndGame: leaving the race raises that too, also after the finish.
    Listen(endGameController->onWin, [this] { Add(); });
    Listen(endGameController->onLose, [this] { Add(); });
  }

  void Add() const {
    Experience experience = Experience::Load();
    experience.AddRace(StoredGameMode(), timer->_timerOfPlay, PlayersPlace());
    experience.Save();
  }

  int PlayersPlace() const {
    for (const Ref<ProvNumbers>& racer : provNumbers) {
      if (player == &racer->Object()) return racer->position;
    }
    return 0;
  }

  Ref<EndGameController> endGameController;
  Ref<Timer> timer;
  Ref<SceneObject> player;
  std::vector<Ref<ProvNumbers>> provNumbers;
};
REGISTER_TYPE(AddExpirience);

/// Shows the level as a number and the way to the next as a ring.
class LevelView final : public Component {
 public:
  void Describe(Fields& field) override {
    field("ringFill", ringFill);
    field("levelNumber", levelNumber);
  }

 private:
  void OnStart() override {
    const Experience experience = Experience::Load();
    ringFill->SetFillAmount(experience.progress);
    levelNumber->SetText(std::to_string(experience.level));
  }

  Ref<ui::Image> ringFill;
  Ref<ui::Text> levelNumber;
};
REGISTER_TYPE(LevelView);
