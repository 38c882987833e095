#pragma once

#include <string_view>

namespace Orvane {

// The settings of the advertisement layer and of the desktop video player.
struct AdSettings {
  // The application key handed to the ad SDK: 8 lower-case hexadecimal characters.
  static constexpr std::string_view kAppKey = "ad_app_key";
  // Seconds a rewarded video runs before it pays out.
  static constexpr std::string_view kVideoSeconds = "ad_video_seconds";
  // Seconds the desktop player takes to have a video ready.
  static constexpr std::string_view kLoadSeconds = "ad_load_seconds";
  // When true, every video load fails (exercises the reload back-off).
  static constexpr std::string_view kNoFill = "ad_no_fill";

  // Declares the settings; idempotent. Call before the settings file is read.
  static void Declare();
};

}  // namespace Orvane
