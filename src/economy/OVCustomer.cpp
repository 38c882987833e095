#include "economy/OVCustomer.h"

#include "config/OVGameConfig.h"

namespace Orvane {

namespace {
// Units one tick advances at factor 1.
constexpr float kTickUnits = OVGameConfig::BaseTimeStep / OVGameConfig::BaseTimeUnit;
}  // namespace

float OVCustomer::CurTimeSec() const { return CurTime * OVGameConfig::BaseTimeUnit; }
float OVCustomer::MaxTimeSec() const { return MaxTime * OVGameConfig::BaseTimeUnit; }

OVCustomer& OVCustomer::SetCustomer(float curTime, float maxTime) {
  CurTime = curTime;
  MaxTime = maxTime;
  return *this;
}

void OVCustomer::UpdateTick(float posMaxTime, float maxTime, float mul) {
  PosTime = posMaxTime;
  if (MaxTime != maxTime) {
    if (MaxTime != 0.0f) CurTime = CurTime / MaxTime * maxTime;
    MaxTime = maxTime;
  }
  speedMul = mul;
  CurTime += kTickUnits * mul;
  if (CurTime > PosTime) CurTime = PosTime;
  OnTick.Invoke();
}

void OVCustomer::UpdateTick(float mul) {
  speedMul = mul;
  CurTime += kTickUnits * mul;
  OnTick.Invoke();
}

void OVCustomer::FinishStep() {
  CurTime = 0.0f;
  if (OnFinishStep) OnFinishStep();
}

}  // namespace Orvane
