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
    Listen(endGameController->onWin, [this] { OnEndGame(); });
    Listen(endGameController->onLose, [this] { OnEndGame(); });
  }

  using Racers = std::vector<Ref<ProvNumbers>>;

  void OnEndGame() const { Add(provNumbers); }

  void Add(const Racers& allplayers) const {
    Experience experience = Experience::Load();
    experience.AddRace(StoredGameMode(), timer->_timerOfPlay, PlayersPlace(allplayers));
    experience.Save();
  }

  int PlayersPlace(const Racers& allplayers) const {
    for (const Ref<ProvNumbers>& racer : allplayers) {
      if (player == &racer->Object()) return racer->position;
    }
    return 0;
  }

  Ref<EndGameController> endGameController;
  Ref<Timer> timer;
  Ref<SceneObject> player;
  Racers provNumbers;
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
