#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ProvNumbers;

/// Ranks the racers once a second.
class GlobOrder final : public Component {
 public:
  void Describe(Fields& field) override;

  /// 1 when `b` is ahead of `a`, else 0.
  static int Compare(const ProvNumbers& a, const ProvNumbers& b);

 private:
  void OnStart() override;
  Routine KeepRanking();
  void Rank();

  std::vector<Ref<ProvNumbers>> massPlayers;
};
