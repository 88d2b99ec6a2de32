/*
 * Keeps panels in a row by moving each one directly, with the vector's order mirroring the row
 * from left to right. Append and Remove change the row and then refresh the wrap threshold, while
 * the two end checks carry a single panel across and rotate the vector to match. Translate wraps
 * nothing itself, so the checks have to follow it.
 */
#include "frontend/carousel/CarouselStrip.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kToTheLeft = -1;
constexpr float kToTheRight = 1;

}  // namespace

void CarouselStrip::Append(ICarouselElement& element) {
  if (elements.empty()) {
    element.Translate(-element.Position());
  } else {
    PlaceBeside(element, *elements.back(), kToTheRight);
  }
  elements.emplace_back(&element);
  UpdateRespawnDistance();
}

void CarouselStrip::Remove(ICarouselElement& element) {
  const auto at = std::find(elements.begin(), elements.end(), &element);
  const ICarouselElement* center = FindCenterElement();
  // If the centre panel itself goes, the left side moves in, unless nothing is left of it. With
  // panels 100 wide and a gap of 10 at -110, 0 and 110, removing the middle one brings -110 to 0.
  const bool closesFromRight =
      center == &element ? at == elements.begin() : element.Position().x > center->Position().x;

  const auto first = closesFromRight ? at + 1 : elements.begin();
  const auto last = closesFromRight ? elements.end() : at;
  const float side = closesFromRight ? kToTheLeft : kToTheRight;
  std::for_each(first, last, [&](const Ref<ICarouselElement>& other) {
    other->Translate({side * (other->Size().x + gap), 0});
  });
  elements.erase(at);
  UpdateRespawnDistance();
}

void CarouselStrip::Translate(Vec2 offset) {
  for (const Ref<ICarouselElement>& element : elements) element->Translate(offset);
}

void CarouselStrip::CheckFirstElement() {
  if (elements.empty() || !IsAdrift(*elements.front())) return;
  PlaceBeside(*elements.front(), *elements.back(), kToTheRight);
  std::rotate(elements.begin(), elements.begin() + 1, elements.end());
}

void CarouselStrip::CheckLastElement() {
  if (elements.empty() || !IsAdrift(*elements.back())) return;
  PlaceBeside(*elements.back(), *elements.front(), kToTheLeft);
  std::rotate(elements.begin(), elements.end() - 1, elements.end());
}

ICarouselElement* CarouselStrip::FindCenterElement() const {
  const auto nearest = std::ranges::min_element(
      elements, {}, [](const auto& element) { return std::abs(element->Position().x); });
  return nearest == elements.end() ? nullptr : nearest->Get();
}

bool CarouselStrip::IsAdrift(const ICarouselElement& element) const {
  return !isLockRespawn && std::abs(element.Position().x) > respawnDistance;
}

void CarouselStrip::PlaceBeside(ICarouselElement& element, const ICarouselElement& neighbour,
                                float side) const {
  // The neighbour's y is taken over too. Beside one at x = 110, a panel 100 wide with a gap of 10
  // lands at 220 on the right or at 0 on the left.
  const Vec2 place = neighbour.Position() + Vec2(side * (element.Size().x + gap), 0);
  element.Translate(place - element.Position());
}

// Translating the whole strip leaves this span unchanged, so only Append and Remove refresh it.
void CarouselStrip::UpdateRespawnDistance() {
  if (elements.empty()) return;
  const ICarouselElement& first = *elements.front();
  const ICarouselElement& last = *elements.back();
  const float left = first.Position().x - first.Size().x;
  const float right = last.Position().x + last.Size().x * 0.5f;
  respawnDistance = (right - left) * 0.45f;
}
