#include "engine/scene/Component.h"
#include "services/bonus/BonusItems.h"

/// Shows one object while a bonus can be claimed, and another while it cannot.
class BonusReadyView final : public Component {
  void Describe(Fields& field) override {
    field("abstractBonus", abstractBonus);
    field("whenReady", whenReady);
    field("whenWaiting", whenWaiting);
  }

  void OnEnable() override {
    Refresh();
    ListenWhileEnabled(abstractBonus->OnTimerCheck, [this] { Refresh(); });
    // The remaining time follows a claim only at its next check.
    ListenWhileEnabled(abstractBonus->onChangeReleaseDate, [this] { Show(false); });
  }

  void Refresh() { Show(abstractBonus->RemainingTime <= TimeSpan::zero()); }

  void Show(bool isReady) {
    whenReady->SetActive(isReady);
    whenWaiting->SetActive(!isReady);
  }

  Asset<ZeltDev::DailyBonusManager::AbstractBonusItem> abstractBonus;
  Ref<SceneObject> whenReady;
  Ref<SceneObject> whenWaiting;
};
REGISTER_TYPE(BonusReadyView);
