#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace ZeltDev::UIUtilities::UIComponents {

/// A scroll view inside another, which leaves drags across its own direction to the outer one.
class NestedScrollRect final : public ui::ScrollView {
 public:
  void Describe(Fields& field) override;

  ui::ScrollView* ParentScrollRect() const { return parentScrollRect.Get(); }
  /// Drags go to the outer view that was set at the first frame.
  void SetParentScrollRect(ui::ScrollView* outer) { parentScrollRect = outer; }

  void OnBeginDrag(const ui::PointerEvent& event) override;
  void OnDrag(const ui::PointerEvent& event) override;
  void OnEndDrag(const ui::PointerEvent& event) override;

 private:
  void OnStart() override;
  void OnDisable() override;

  bool IsOwnDrag(Vec2 movement) const;
  void PassOn(void (ui::DragReceiver::*handler)(const ui::PointerEvent&),
              const ui::PointerEvent& event) const;

  Ref<ui::ScrollView> parentScrollRect;
  bool isDraggingThisRect = false;
  std::vector<Ref<ui::DragReceiver>> dragHandlers;
};

}  // namespace ZeltDev::UIUtilities::UIComponents
