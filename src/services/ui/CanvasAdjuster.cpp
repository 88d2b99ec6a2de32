/*
 * Chooses a reference resolution and a match value for the class of the screen and writes them to
 * the CanvasScaler. OnCreate has to run before SetCanvas can work, since it fetches the scaler and
 * fills in the resolutions left at zero.
 */
#include "services/ui/CanvasAdjuster.h"

#include "services/ui/DeviceType.h"

namespace ZeltDev::UIUtilities {

REGISTER_TYPE(CanvasAdjuster);

bool CanvasAdjuster::IsIpad() {
  return DeviceType::GetDeviceType() == DeviceType::Device::Ipad;
}

bool CanvasAdjuster::IsIphoneX() {
  return DeviceType::GetDeviceType() == DeviceType::Device::IphoneX;
}

void CanvasAdjuster::Describe(Fields& field) {
  field("referenceResolutionIphone", referenceResolutionIphone);
  field("matchWOHIphone", matchWOHIphone);
  field("referenceResolutionIpad", referenceResolutionIpad);
  field("matchWOHIpad", matchWOHIpad);
  field("referenceResolutionIphoneX", referenceResolutionIphoneX);
  field("matchWOHIphoneX", matchWOHIphoneX);
  field.State("canvasType", canvasType);
}

void CanvasAdjuster::OnCreate() {
  scaler = &GetComponent<ui::CanvasScaler>();
  for (Vec2* resolution :
       {&referenceResolutionIphone, &referenceResolutionIpad, &referenceResolutionIphoneX}) {
    // Done before SetCanvas, which overwrites the scaler's own resolution. The squared length is
    // compared, so a length below 0.00001 counts as zero.
    if (glm::dot(*resolution, *resolution) < 1e-10f) *resolution = scaler->referenceResolution;
  }
  SetCanvas();
}

void CanvasAdjuster::SetCanvas() {
  if (IsIpad()) return Use(CanvasType::Ipad, referenceResolutionIpad, matchWOHIpad);
  if (IsIphoneX()) return Use(CanvasType::IphoneX, referenceResolutionIphoneX, matchWOHIphoneX);
  // The iPhone values also serve for every screen that is neither an iPad nor an iPhone X.
  Use(CanvasType::Other, referenceResolutionIphone, matchWOHIphone);
}

void CanvasAdjuster::Use(CanvasType type, Vec2 referenceResolution, float match) {
  // The initial None makes the first choice count as a change; a repeated choice leaves the scaler
  // alone and raises nothing. Listeners find the type and the scaler already updated.
  if (std::exchange(canvasType, type) == type) return;
  scaler->referenceResolution = referenceResolution;
  scaler->match = match;
  OnAspectChange.Raise(type);
}

}  // namespace ZeltDev::UIUtilities
