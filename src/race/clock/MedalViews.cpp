#include "race/clock/MedalViews.h"

#include "race/clock/Records.h"
#include "race/clock/Timer.h"

namespace {

void ShowOnly(Medals current, const MedalImageViews& views) {
  for (const MedalImageViewKeyValue& view : views) view.second->SetActive(view.first == current);
}

}  // namespace

REGISTER_TYPE(SetWinMedal);
REGISTER_TYPE(WinMedalView);
REGISTER_TYPE(QuestMedalView);

void SetWinMedal::Describe(Fields& field) {
  field("timer", timer);
}

void SetWinMedal::OnStart() {
  Listen(timer->onMedalReceive, [this](Medals medal, bool isBest) { SetMedal(medal, isBest); });
}

void SetWinMedal::SetMedal(Medals medal, bool isNewBest) {
  if (isNewBest) Records::SetMedal(StoredGameMode(), medal);
  onMedalSetted.Raise(medal);
}

void WinMedalView::Describe(Fields& field) {
  field("medalViews", medalViews);
}

void WinMedalView::OnCreate() {
  Listen(GetComponent<SetWinMedal>().onMedalSetted, [this](Medals medal) { SetMedal(medal); });
}

void WinMedalView::SetMedal(Medals current) {
  ShowOnly(current, medalViews);
}

void QuestMedalView::Describe(Fields& field) {
  field("mode", mode);
  field("medalsImage", medalsImage);
}

void QuestMedalView::OnEnable() {
  ShowOnly(Records::Medal(mode), medalsImage);
}
