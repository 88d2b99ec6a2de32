/*
 * Places a rectangle from stored base values and the differences for the class of the screen. Each
 * enabling starts from the base values and not from the present position and size, so repeated
 * enabling does not add the offsets up.
 */
#include "services/ui/AdvancedFixUIElement.h"

namespace ZeltDev::UIUtilities {

REGISTER_TYPE(AdvancedFixUIElement);

void AdvancedFixUIElement::DeviceGroup::Describe(Fields& field) {
  field("_additivePosition", _additivePosition);
  field("_newScale", _newScale);
  field("_additiveSize", _additiveSize);
}

void AdvancedFixUIElement::DeviceGroup::Apply(ui::Rect& rect, Vec2 basePosition,
                                              Vec2 baseSize) const {
  // Position and size are sums, while the scale is replaced: a base position of (10, 20) with an
  // offset of (0, -30) gives (10, -10).
  rect.SetPosition(basePosition + _additivePosition);
  rect.SetSizeDelta(baseSize + _additiveSize);
  rect.GetTransform().SetLocalScale({_newScale, 1});
}

void AdvancedFixUIElement::Describe(Fields& field) {
  field("iPhoneX", iPhoneX);
  field("iPad", iPad);
  field(BASE_VALUES_SET_PROP_NAME, baseValuesSet);
  field(BASE_ANCHORED_POSITION_PROP_NAME, baseAnchoredPosition);
  field(BASE_SIZE_DELTA_PROP_NAME, baseSizeDelta);
  field("rootAdjuster", rootAdjuster);
  field.State("currentDeviceType", currentDeviceType);
}

void AdvancedFixUIElement::OnEnable() {
  currentDeviceType = DeviceType::GetDeviceType();
  if (currentDeviceType == DeviceType::Device::Ipad) return Apply(iPad);
  if (currentDeviceType == DeviceType::Device::IphoneX) return Apply(iPhoneX);
  // All remaining classes are recorded as Iphone and get an empty group, which means the base
  // values at scale 1.
  currentDeviceType = DeviceType::Device::Iphone;
  SetToDesktop();
}

void AdvancedFixUIElement::Apply(const DeviceGroup& group) {
  group.Apply(GetComponent<ui::Rect>(), baseAnchoredPosition, baseSizeDelta);
}

}  // namespace ZeltDev::UIUtilities
