/*
 * Converts a visitor's step times to seconds, resets them and ends steps.
 */
#include "economy/OVCustomer.h"

#include "config/OVGameConfig.h"

namespace Orvane {

static_assert(OVCustomer::kTickUnits == OVGameConfig::BaseTimeStep / OVGameConfig::BaseTimeUnit);

float OVCustomer::CurTimeSec() const { return CurTime * OVGameConfig::BaseTimeUnit; }
float OVCustomer::MaxTimeSec() const { return MaxTime * OVGameConfig::BaseTimeUnit; }

OVCustomer& OVCustomer::SetCustomer(float curTime, float maxTime) {
  CurTime = curTime;
  MaxTime = maxTime;
  return *this;
}

void OVCustomer::Rescale(float maxTime) {
  // Keeps the share already walked: 300 of 600 becomes 400 of 800. A zero length has no share, so
  // CurTime stays as it is.
  if (MaxTime != 0.0f) CurTime = CurTime / MaxTime * maxTime;
  MaxTime = maxTime;
}

void OVCustomer::FinishStep() {
  CurTime = 0.0f;
  if (OnFinishStep) OnFinishStep();
}

}  // namespace Orvane
