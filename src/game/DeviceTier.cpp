/*
 * Maps the phone type to quality level, resolution factor and frame rate, and applies all three to
 * the engine.
 */
#include "game/DeviceTier.h"

#include "data/Utils.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/QualitySettings.h"
#include "engine/device/Screen.h"

namespace Orvane {

DeviceTier DeviceTier::Of(int phoneType) {
  switch (phoneType) {
    case 2:
      return {0, 0.85f, 24};
    case 1:
      return {2, 0.9f, 30};
    // Any type other than 1 or 2 gets the highest settings.
    default:
      return {4, 1.0f, 60};
  }
}

void DeviceTier::Apply() {
  // Has to run before PhoneType is read on the next line.
  Utils::InitPhoneType();
  const DeviceTier tier = Of(Utils::PhoneType);
  engine::QualitySettings::SetQualityLevel(tier.qualityLevel, false);
  const engine::DeviceInfo& device = engine::DeviceInfo::Current();
  // Both sides use the same factor, which keeps the aspect ratio: 0.85 turns 1080 x 2400 into 918
  // x 2040.
  engine::Screen::SetResolution(
      static_cast<int>(tier.resolutionFactor * static_cast<float>(device.screenWidth)),
      static_cast<int>(tier.resolutionFactor * static_cast<float>(device.screenHeight)), true);
  engine::Application::SetTargetFrameRate(tier.targetFrameRate);
}

}  // namespace Orvane
