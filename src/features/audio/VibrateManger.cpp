/*
 * Forwards vibration requests to the device and counts them, unless switched off.
 */
#include "features/audio/VibrateManger.h"

#include "services/AndroidUtils.h"

namespace Orvane {

void VibrateManger::PlayOnShot(long long ms) {
  if (!PlayVibrate) return;
  ++m_requests;
  AndroidUtils::PlayVibrate(ms);
}

}  // namespace Orvane
