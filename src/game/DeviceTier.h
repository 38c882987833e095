#pragma once

namespace Orvane {

// What each device tier (Utils::PhoneType: 0 high, 1 middle, 2 low) runs at.
struct DeviceTier {
  int qualityLevel = 4;
  float resolutionFactor = 1.0f;
  int targetFrameRate = 60;

  static DeviceTier Of(int phoneType);
  // Sets Utils::PhoneType from the machine, then applies the tier's quality (without the
  // expensive reapplication), resolution (full screen) and frame rate.
  static void Apply();
};

}  // namespace Orvane
