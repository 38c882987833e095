#pragma once

#include <cstdint>

namespace Orvane {

// Process-wide run-time flags.
struct RuntimeConfig {
  // Handed to the ad layer when it picks its player; cleared when a new user record is made.
  static inline bool ShowSplashAd = false;
  static inline bool PermissionReady = true;
  // Set when the user record is created on a first launch.
  static inline bool FirstLoading = false;
  static inline bool LaunghFirstLoading = true;
  static inline bool SecondDayLog = false;
  // Whole seconds from the latest moment the game was seen (TimeAway) to the first read of the
  // user record in this process; a running park build advances by it.
  static inline std::int64_t OfflineCoin_LogoutTime = 0;
};

}  // namespace Orvane
