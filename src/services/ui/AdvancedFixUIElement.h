#pragma once

#include "engine/ui/Rect.h"
#include "services/ui/CanvasAdjuster.h"
#include "services/ui/DeviceType.h"

namespace ZeltDev::UIUtilities {

/// Whenever it is enabled, places its rectangle by base values and the class of the screen.
class AdvancedFixUIElement final : public Component {
 public:
  static constexpr const char* BASE_ANCHORED_POSITION_PROP_NAME = "baseAnchoredPosition";
  static constexpr const char* BASE_SIZE_DELTA_PROP_NAME = "baseSizeDelta";
  static constexpr const char* BASE_VALUES_SET_PROP_NAME = "baseValuesSet";

  /// How one class of screens differs from the base values.
  class DeviceGroup {
   public:
    void Describe(Fields& field);

    Vec2 AdditivePosition() const { return _additivePosition; }
    Vec2 NewScale() const { return _newScale; }
    Vec2 AdditiveSize() const { return _additiveSize; }

    void Apply(ui::Rect& rect, Vec2 basePosition, Vec2 baseSize) const;
    void Apply(ui::Rect& rect) const { Apply(rect, rect.Position(), rect.SizeDelta()); }

   private:
    Vec2 _additivePosition{0};
    Vec2 _newScale{1};
    Vec2 _additiveSize{0};
  };

  void Describe(Fields& field) override;

  void SetToDesktop() { Apply(DeviceGroup()); }

 private:
  void OnEnable() override;
  void Apply(const DeviceGroup& group);

  DeviceGroup iPhoneX;
  DeviceGroup iPad;
  bool baseValuesSet = false;
  Vec2 baseAnchoredPosition{0};
  Vec2 baseSizeDelta{0};
  Ref<CanvasAdjuster> rootAdjuster;
  DeviceType::Device currentDeviceType = DeviceType::Device::Other;
};

}  // namespace ZeltDev::UIUtilities
