/*
 * Sorts the screen into a class by the ratio of its sides and remembers the answer. The size is
 * compared on each call, and only a new size is classified again.
 */
#include "services/ui/DeviceType.h"

#include <cmath>

#include "engine/platform/Device.h"

namespace ZeltDev::UIUtilities::DeviceType {
namespace {

Vec2 lastSize{0};
Device lastDevice = Device::Other;

/// Upright or on its side.
bool HasShape(Vec2 size, float ratio) {
  constexpr float kTolerance = 0.1f;
  return Approximately(size.x / size.y, ratio, kTolerance) ||
         Approximately(size.x / size.y, 1 / ratio, kTolerance);
}

// The order decides where the ranges meet: 1000 by 2080 has the ratio 0.48, within 0.1 of 9:16
// (0.5625), so it is Iphone although one side is more than twice the other.
Device Classify(Vec2 size) {
  if (HasShape(size, 4.f / 3)) return Device::Ipad;
  if (HasShape(size, 16.f / 9)) return Device::Iphone;
  return 2 * size.x < size.y || 2 * size.y < size.x ? Device::IphoneX : Device::Other;
}

}  // namespace

Device GetDeviceType() {
  if (::Device::ScreenSize() != lastSize) {
    lastSize = ::Device::ScreenSize();
    lastDevice = Classify(lastSize);
  }
  return lastDevice;
}

bool Approximately(float a, float b, float eps) {
  return std::abs(a - b) < eps;
}

}  // namespace ZeltDev::UIUtilities::DeviceType
