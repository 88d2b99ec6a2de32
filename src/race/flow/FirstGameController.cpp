/*
 * Prepares the start of a race and later releases it. OnStart first launches the two timed
 * windows, then seats a character on each racer, then arranges the racers as the mode demands.
 * StartRace comes later, from Timer's countdown, and frees the bodies. Both steps read the saved
 * mode anew, so it must not change between them, or the bots would be set up for one mode and
 * released for another.
 */
#include "race/flow/FirstGameController.h"

#include <algorithm>

#include "config/prefs/SavedValues.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "race/places/ProvNumbers.h"
#include "race/respawn/EnemySpawn.h"
#include "race/respawn/LongboardSpawn.h"
#include "race/riders/CarAIControl.h"
#include "race/riders/CarUserControl.h"
#include "services/audio/SoundPlayer.h"

namespace {

constexpr float kWeaponsDelay = 8;
constexpr float kTapVolume = 5;

void SeatCharacter(SceneObject& racer, int index) {
  // at() throws for an index beyond the racer's characters, so the callers choose it from that
  // racer's own list.
  SceneObject& character = *racer.GetComponent<ProvNumbers>().characters.at(index);
  character.SetActive(true);
  racer.GetComponent<RacerControl>().SetRider(character);
}

}  // namespace

REGISTER_TYPE(FirstGameController);

void FirstGameController::Describe(Fields& field) {
  field("startPos", startPos);
  field("players", players);
  field("_finish", _finish);
  field("timerNoDead", timerNoDead);
  field.State("_start", _start);
  field.State("_noDead", _noDead);
  field.State("CanAttack", CanAttack);
  field.State("_massPos", _massPos);
  field.Operation("PlayTap", [this] { PlayTap(); });
  field.Operation("PlayFailedTap", [this] { PlayFailedTap(); });
}

void FirstGameController::OnCreate() {
  // The first one created keeps the role; a later one does not replace it while it is set.
  if (!Instance) Instance = this;
}

void FirstGameController::OnStart() {
  Start(CloseNoDeathWindow());
  Start(AllowAttacks());
  InitCharacter();
  InitGameMode();
}

// Runs from OnStart, not from the release: of the default 10 seconds a countdown from 3 uses 4.5,
// which leaves about 5.5 of riding.
Routine FirstGameController::CloseNoDeathWindow() {
  do {
    co_await Wait::Seconds(1);
    timerNoDead -= 1;
  } while (timerNoDead > 0);
  _noDead = false;
}

Routine FirstGameController::AllowAttacks() {
  co_await Wait::Seconds(kWeaponsDelay);
  CanAttack = true;
}

void FirstGameController::InitCharacter() {
  InitPlayer();
  InitBots();
}

void FirstGameController::InitPlayer() {
  SceneObject& player = *players.at(0);
  const size_t choices = player.GetComponent<ProvNumbers>().characters.size();
  SeatCharacter(player, Saved::Index(PLAYER_AVATAR, choices));
}

void FirstGameController::InitBots() {
  for (size_t i = 1; i < players.size(); ++i) {
    // Each bot draws on its own, without regard to what the others ride with.
    SeatCharacter(*players[i], Random::Index(players[i]->GetComponent<ProvNumbers>().characters));
  }
}

void FirstGameController::InitGameMode() {
  if (currentGameMode() == GameMode::SprintRace) {
    Placement();
  } else {
    for (const Ref<SceneObject>& racer : players) {
      // Bots are switched off here, and StartRace skips them by the same test of the mode.
      if (racer->FindComponent<CarAIControl>()) racer->SetActive(false);
      if (!racer->FindComponent<CarUserControl>()) continue;
      racer->GetComponent<ProvNumbers>().ShowText(false);
      MoveToSlot(*racer, MIDDLE_POS);
    }
  }
  _finish->SetActive(true);
}

void FirstGameController::Placement() {
  // Draws again until no earlier entry holds the slot: 3, 1, then 3 is rejected, 4, 2. Four values
  // for four entries guarantee that a free one remains; if _massPos were longer than startPos,
  // this would loop forever.
  for (auto slot = _massPos.begin(); slot != _massPos.end(); ++slot) {
    do {
      *slot = 1 + Random::Index(startPos);
    } while (std::find(_massPos.begin(), slot, *slot) != slot);
  }
  for (size_t i = 0; i < players.size(); ++i) {
    // _massPos counts from 1 and startPos from 0, so slot 4 is startPos[3]. A fifth racer would
    // make at() throw.
    MoveToSlot(*players[i], _massPos.at(i) - 1);
    if (auto* spawn = players[i]->FindComponent<EnemySpawn>()) spawn->pos = _massPos[i];
  }
}

void FirstGameController::MoveToSlot(SceneObject& racer, int slotIndex) const {
  const Transform& slot = startPos.at(slotIndex)->transform;
  racer.transform.SetPosition(slot.Position());
  racer.transform.SetRotation(slot.Rotation());
}

void FirstGameController::StartRace() {
  const bool withBots = currentGameMode() == GameMode::SprintRace;
  for (const Ref<SceneObject>& racer : players) {
    const bool isPlayer = racer->FindComponent<CarUserControl>();
    if (!isPlayer && !withBots) continue;
    racer->GetComponent<RacerControl>()._anim->SetTrigger(START_TRIGGER);
    // Must come before ProvRaycast, whose force a kinematic body would ignore.
    racer->GetComponent<physics::Rigidbody>().SetKinematic(false);
    if (isPlayer) racer->GetComponent<LongboardSpawn>().ProvRaycast();
  }
  _start = true;
}

void FirstGameController::PlayTap() {
  SoundPlayer::Instance->Play(TAP_SOUND, kTapVolume, 1);
}

void FirstGameController::PlayFailedTap() {
  SoundPlayer::Instance->Play(FAILED_TAP_SOUND, kTapVolume, 1);
}
