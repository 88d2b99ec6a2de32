/*
 * Works out in every frame whether the interface should be scaled, and keeps the answer in
 * isScale. The controller asks its conditions in turn, and one that holds is enough. Its object is
 * kept across scenes, so the check goes on after a scene change.
 */
#include "services/ui/UIScaleController.h"

#include <algorithm>

#include "engine/platform/Device.h"

namespace ZeltDev::UIUtilities {

REGISTER_TYPE(HighDPICondition);
REGISTER_TYPE(HighResolutionCondition);
REGISTER_TYPE(UIScaleController);

void HighDPICondition::Describe(Fields& field) {
  field("DPICheck", DPICheck);
  field("DPIDefault", DPIDefault);
  field.State("DPILast", DPILast);
}

bool HighDPICondition::CheckConditionScale() {
  if (!DPICheck) return false;
  DPILast = Device::Current().dpi;
  // A density equal to the default does not count as high.
  return DPILast > DPIDefault;
}

void HighResolutionCondition::Describe(Fields& field) {
  field("resolutionCheck", resolutionCheck);
  field("resolutionStandart", resolutionStandart);
}

bool HighResolutionCondition::CheckConditionScale() {
  const Vec2 display(Device::Current().displayWidth, Device::Current().displayHeight);
  // One larger side is enough: against 1920 by 1080, a display of 1600 by 1200 counts.
  return resolutionCheck && (display.x > resolutionStandart.x || display.y > resolutionStandart.y);
}

void UIScaleController::Describe(Fields& field) {
  field("uIScaledConditions", uIScaledConditions);
  field.State("isScale", isScale);
}

void UIScaleController::OnStart() {
  Object().KeepAcrossScenes();
}

void UIScaleController::OnFrame() {
  // The search stops at the first condition that holds, so a later HighDPICondition does not
  // refresh DPILast in that frame. An empty list gives false.
  isScale = std::ranges::any_of(
      uIScaledConditions, [](const auto& condition) { return condition->CheckConditionScale(); });
}

}  // namespace ZeltDev::UIUtilities
