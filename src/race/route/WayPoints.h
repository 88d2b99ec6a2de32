#pragma once

#include "engine/scene/Component.h"

/// One link of the waypoint chain.
class WayPoint final : public Component {
 public:
  void Describe(Fields& field) override;

  void SetFullDistance(float metres) { fulldist = metres; }
  float GetFullDist() const { return fulldist; }

  // Metres by which a seeking target may lie off the waypoint.
  float sideOffset = 0;
  float upDownOffset = 0;

 private:
  /// Metres along the chain from its start.
  float fulldist = 0;
};

/// The parent of the waypoint chain. Its children are named by their index and each faces the next.
class WayPoints final : public Component {
 public:
  enum class TypeTrace { line, ring };

  void Describe(Fields& field) override;

  void DistCalculate();

  /// Metres along the chain and straight back to its start.
  float fullDist = 0;

 private:
  void OnCreate() override;

  TypeTrace typeTrace = TypeTrace::line;
};
