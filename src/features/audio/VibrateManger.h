#pragma once

#include "core/Singleton.h"

namespace Orvane {

// The vibration switch: short vibrations through the device service, only while it is on.
// Devices without a vibrator (the desktop) feel nothing; the device service notes the request.
class VibrateManger : public Singleton<VibrateManger> {
 public:
  bool PlayVibrate = true;

  void PlayOnShot(long long ms);
  // Vibrations asked for while the switch was on (tests and the developer page read it).
  int Requests() const { return m_requests; }

 private:
  int m_requests = 0;
};

}  // namespace Orvane
