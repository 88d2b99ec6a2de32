/*
 * Numbers the racers by their progress. OnStart gives provisional places in list order, and after
 * 3 seconds KeepRanking recounts them once a second while the component is enabled.
 */
#include "race/places/GlobOrder.h"

#include "race/flow/GameMode.h"
#include "race/places/ProvNumbers.h"

REGISTER_TYPE(GlobOrder);

void GlobOrder::Describe(Fields& field) {
  field("massPlayers", massPlayers);
}

void GlobOrder::OnStart() {
  const bool showPlaces = StoredGameMode() == GameMode::SprintRace;
  int place = 0;
  for (const auto& racer : massPlayers) {
    racer->ShowText(showPlaces);
    racer->SetTextNumber(++place);
  }
  Start(KeepRanking());
}

Routine GlobOrder::KeepRanking() {
  co_await Wait::Seconds(3);
  while (IsEnabled()) {
    Rank();
    co_await Wait::Seconds(1);
  }
}

void GlobOrder::Rank() {
  for (const auto& racer : massPlayers) {
    int place = 1;
    // A place is 1 plus the number of racers ahead, so equals share one, and comparing a racer
    // with itself adds 0. Progress of (4, 9), (4, 25) and (3, 100) gives places 2, 1 and 3.
    for (const auto& other : massPlayers) place += Compare(*racer, *other);
    racer->SetTextNumber(place);
  }
}

int GlobOrder::Compare(const ProvNumbers& a, const ProvNumbers& b) {
  const auto progress = [](const ProvNumbers& racer) {
    return std::pair(racer.GetNumberCheckpoint(), racer.GetLastDistance());
  };
  // Pairs compare by waypoint first; distance decides only between racers at the same waypoint.
  return progress(a) < progress(b) ? 1 : 0;
}
