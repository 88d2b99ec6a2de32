#pragma once

/// Classes the screen by its shape.
namespace ZeltDev::UIUtilities::DeviceType {

/// 16:9, one side more than twice the other, 4:3, and anything else.
enum class Device { Iphone, IphoneX, Ipad, Other };

Device GetDeviceType();

bool Approximately(float a, float b, float eps);

}  // namespace ZeltDev::UIUtilities::DeviceType
