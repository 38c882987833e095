#pragma once

#include <functional>
#include <memory>

#include "engine/core/Delegate.h"

namespace Orvane {

// One visitor's timing: progress and length of its current step, in time units. Each holder
// (boat, queue, transporter, tower, ride) resets the timers when it takes the visitor.
class OVCustomer {
 public:
  // Units one tick advances at factor 1 (BaseTimeStep / BaseTimeUnit).
  static constexpr float kTickUnits = 100.0f;

  OVCustomer() = default;
  OVCustomer(float curTime, float maxTime) : CurTime(curTime), MaxTime(maxTime) {}

  // The timers come first: every tick reads and writes them for every visitor.
  float CurTime = 0.0f;
  float PosTime = 0.0f;
  float MaxTime = 0.0f;
  float speedMul = 1.0f;
  // Raised after every advance. Each mover that follows the visitor keeps its own connection,
  // so one that lets go cannot unbind the next.
  engine::Delegate<void()> OnTick;
  std::function<void()> OnFinishStep;

  float CurTimeSec() const;
  float MaxTimeSec() const;

  OVCustomer& SetCustomer(float curTime, float maxTime);
  // Inside a queue: walks towards posMaxTime; a changed queue length rescales the progress.
  void UpdateTick(float posMaxTime, float maxTime, float mul) {
    PosTime = posMaxTime;
    if (MaxTime != maxTime) Rescale(maxTime);
    speedMul = mul;
    CurTime += kTickUnits * mul;
    if (CurTime > PosTime) CurTime = PosTime;
    OnTick.Invoke();
  }
  // On a trip.
  void UpdateTick(float mul) {
    speedMul = mul;
    CurTime += kTickUnits * mul;
    OnTick.Invoke();
  }
  bool IsFinish() const { return CurTime >= MaxTime; }
  bool IsFinish(float maxTime) const { return CurTime >= maxTime; }
  void FinishStep();
  float GetFinishPercent() const { return MaxTime == 0.0f ? 0.0f : CurTime / MaxTime; }

 private:
  void Rescale(float maxTime);
};

using CustomerPtr = std::shared_ptr<OVCustomer>;

}  // namespace Orvane
