/*
 * Scrolls by changing the content's position, then lets layout correct it. Drags and the wheel go
 * through Scroll, which asks for the placement so that Shape clamps the content and sets the
 * thumb. Drag distances also gather in `dragged`, from which OnFrame derives the speed that
 * carries on after release. Reaching an edge stops that speed on its axis.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"

namespace ui {

REGISTER_TYPE(ScrollView);

namespace {

constexpr float kUnitsPerNotch = 70;
/// The share of its speed that gliding content keeps after a second.
constexpr float kGlide = 0.05f;
constexpr float kSlowestGlide = 8;
/// Per second: how quickly the speed follows the finger's.
constexpr float kGrip = 20;

}  // namespace

void ScrollView::Describe(Fields& field) {
  field("content", content);
  field("horizontal", horizontal);
  field("vertical", vertical);
  field("thumb", thumb);
}

void ScrollView::Shape(Placement& placement) {
  if (!content) return;
  FitRect(*content, placement.size);
  if (horizontal) KeepInView(0, placement.size);
  if (vertical) KeepInView(1, placement.size);
  if (thumb) PlaceThumb(placement.size);
}

void ScrollView::KeepInView(int axis, Vec2 viewSize) {
  // Content of 300 in a view of 100 hides 200, so its corner may run from -200 to 0. Content of 60
  // leaves 40 spare, and its pivot decides where it rests: a pivot of 1 puts the corner at 40.
  const float hidden = content->SizeIn(viewSize)[axis] - viewSize[axis];
  const float corner = content->CornerIn(viewSize)[axis];
  const float allowed =
      hidden > 0 ? std::clamp(corner, -hidden, 0.f) : -hidden * content->Pivot()[axis];
  // Tiny differences are ignored, so they do not end a glide through the reset of the speed below.
  if (std::abs(allowed - corner) < 0.01f) return;
  Vec2 position = content->Position();
  position[axis] += allowed - corner;
  content->SetPosition(position);
  velocity[axis] = 0;
}

void ScrollView::PlaceThumb(Vec2 viewSize) {
  // At least 1, so that empty content does not cause a division by zero.
  const Vec2 size = glm::max(content->SizeIn(viewSize), 1.f);
  // Content of 300 with its corner at -200 in a view of 100 puts the thumb from 0.67 to 1 of its
  // parent. The vertical axis wins if both scroll.
  const Vec2 start = -content->CornerIn(viewSize) / size;
  const int axis = vertical ? 1 : 0;
  Vec2 min = thumb->AnchorMin();
  Vec2 max = thumb->AnchorMax();
  min[axis] = Clamp01(start[axis]);
  max[axis] = Clamp01(start[axis] + viewSize[axis] / size[axis]);
  thumb->SetAnchors(min, max);
}

void ScrollView::Scroll(Vec2 distance) {
  if (!content) return;
  // The two switches act as 0 or 1 and cancel movement along an axis that does not scroll.
  content->SetPosition(content->Position() + distance * Vec2(horizontal, vertical));
  PlacementOf(Object());  // Brings the content back into view.
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging = true;
  dragged = velocity = {0, 0};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Placement view = PlacementOf(Object());
  // Subtracting two converted points cancels the origin and leaves the movement in canvas units,
  // whatever the view's scale or turn.
  const Vec2 distance = view.ToLocal(event.position) - view.ToLocal(event.position - event.delta);
  dragged += distance;
  Scroll(distance);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  dragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
  velocity = {0, 0};
  // A view that scrolls only sideways takes both wheel axes, so an ordinary wheel moves it too: a
  // delta of (0, 1) shifts the content 70 units right.
  const Vec2 notches = vertical ? -event.delta : Vec2(event.delta.y - event.delta.x, 0);
  Scroll(notches * kUnitsPerNotch);
}

void ScrollView::OnDisable() {
  dragging = false;
  velocity = {0, 0};
}

void ScrollView::OnFrame() {
  const float seconds = Clock::RealFrameTime();
  // The drag speed below divides by this time.
  if (seconds <= 0) return;
  if (dragging) {
    // `dragged` is emptied each frame, so a finger that rests before lifting lets the speed fade
    // and leaves little glide. A frame of 0.02 seconds closes 40% of the gap.
    velocity = Lerp(velocity, std::exchange(dragged, Vec2(0)) / seconds, kGrip * seconds);
  } else if (glm::length(velocity) > kSlowestGlide) {
    // The power makes the slowing independent of the frame rate: about 22% of the speed is left
    // after half a second.
    velocity *= std::pow(kGlide, seconds);
    Scroll(velocity * seconds);
  }
}

}  // namespace ui
