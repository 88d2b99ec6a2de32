/*
 * Decides once, at the beginning of a drag, whether this view scrolls or the outer one does. The
 * choice is kept in a flag, and the later drag events follow it even if the pointer changes
 * direction. Events that are not its own go to the drag receivers collected from the outer view's
 * object at the start.
 */
#include "services/ui/NestedScrollRect.h"

namespace ZeltDev::UIUtilities::UIComponents {

REGISTER_TYPE(NestedScrollRect);

void NestedScrollRect::Describe(Fields& field) {
  ScrollView::Describe(field);
  field("parentScrollRect", parentScrollRect);
  field.State("isDraggingThisRect", isDraggingThisRect);
}

void NestedScrollRect::OnStart() {
  if (!parentScrollRect) return;
  const auto receivers = parentScrollRect->Object().FindComponents<ui::DragReceiver>();
  dragHandlers.assign(receivers.begin(), receivers.end());
}

void NestedScrollRect::OnDisable() {
  ScrollView::OnDisable();
  // A drag cut short by disabling must not leave the flag set, or later events would be taken as
  // part of it.
  isDraggingThisRect = false;
}

bool NestedScrollRect::IsOwnDrag(Vec2 movement) const {
  const Vec2 length = glm::abs(movement);
  // With only vertical scrolling on, a movement of (3, -8) is its own and (8, 3) is passed on. A
  // tie counts as its own, and without an outer view every drag does.
  return (horizontal && length.x >= length.y) || (vertical && length.y >= length.x) ||
         !parentScrollRect;
}

void NestedScrollRect::OnBeginDrag(const ui::PointerEvent& event) {
  if (!IsOwnDrag(event.delta)) return PassOn(&ui::DragReceiver::OnBeginDrag, event);
  isDraggingThisRect = true;
  ScrollView::OnBeginDrag(event);
}

void NestedScrollRect::OnDrag(const ui::PointerEvent& event) {
  if (!isDraggingThisRect) return PassOn(&ui::DragReceiver::OnDrag, event);
  ScrollView::OnDrag(event);
}

void NestedScrollRect::OnEndDrag(const ui::PointerEvent& event) {
  if (!isDraggingThisRect) return PassOn(&ui::DragReceiver::OnEndDrag, event);
  ScrollView::OnEndDrag(event);
  isDraggingThisRect = false;
}

void NestedScrollRect::PassOn(void (ui::DragReceiver::*handler)(const ui::PointerEvent&),
                              const ui::PointerEvent& event) const {
  for (const Ref<ui::DragReceiver>& receiver : dragHandlers) {
    if (receiver) (*receiver.*handler)(event);
  }
}

}  // namespace ZeltDev::UIUtilities::UIComponents
