#pragma once

#include <vector>

#include "frontend/carousel/CarouselElement.h"

/// The geometry of a carousel: panels in a row around x = 0 whose ends wrap round.
class CarouselStrip {
 public:
  explicit CarouselStrip(float gap = 0) : gap(gap) {}

  /// The panels from left to right.
  const std::vector<Ref<ICarouselElement>>& Elements() const { return elements; }
  float RespawnDistance() const { return respawnDistance; }

  /// Places a panel right of the last one; the first one goes to the centre.
  void Append(ICarouselElement& element);

  /// Takes a panel out and closes the gap from the side that keeps the centre in place.
  void Remove(ICarouselElement& element);

  void Translate(Vec2 offset);

  /// Each moves its end panel to the other end when that has drifted too far off the centre.
  void CheckFirstElement();
  void CheckLastElement();

  /// Null when there is no panel.
  ICarouselElement* FindCenterElement() const;

  /// Keeps the ends from wrapping.
  bool isLockRespawn = false;

 private:
  bool IsAdrift(const ICarouselElement& element) const;
  void PlaceBeside(ICarouselElement& element, const ICarouselElement& neighbour, float side) const;
  void UpdateRespawnDistance();

  std::vector<Ref<ICarouselElement>> elements;
  /// Between neighbours, in canvas units.
  float gap;
  /// From the centre, in canvas units.
  float respawnDistance = 0;
};
