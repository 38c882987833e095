/*
 * Runs the ride as a two-state cycle driven by UpdateTick. While boarding, two separate timers let
 * the last cycle's riders off and new ones on through the park's hooks; once it departs, curTick
 * counts up to RoundTime and the ride returns to boarding. At departure the number boarded becomes
 * the number that must get off next time.
 */
#include "economy/OVParkGameCar.h"

namespace Orvane {

namespace {
// Units one rider needs to get off or on.
constexpr float kStepUnits = 200.0f;
}  // namespace

OVParkGameCar::OVParkGameCar(int roundTime, float offect, bool stop, int seatCount)
    : RoundTime(roundTime), seatOffect(offect), stopOnBoard(stop) {
  InitSeat(seatCount);
}

// Adds or removes seats at the end, so the remaining ones keep their index and offset. With
// seatOffect 0.5 the offsets run 0, 0.5, 1.0.
void OVParkGameCar::InitSeat(int total) {
  while (static_cast<int>(seats.size()) < total) {
    const float offect = seats.empty() ? 0.0f : seats.back().Offect + seatOffect;
    seats.push_back(OVGameCarSeat{static_cast<int>(seats.size()), offect});
  }
  while (static_cast<int>(seats.size()) > total) seats.pop_back();
}

void OVParkGameCar::Upgrade(int total, bool hideSeat) {
  InitSeat(total);
  OnUpgradeSeat.Invoke(hideSeat, total);
}

void OVParkGameCar::UpgradeSpeed(int roundTime) {
  // Keeps the share of the cycle already done: 500 of 1000 becomes 400 of 800. A zero RoundTime
  // would divide by zero, so curTick is then left alone.
  if (RoundTime != 0)
    curTick = curTick / static_cast<float>(RoundTime) * static_cast<float>(roundTime);
  RoundTime = roundTime;
  OnSpeedChange.Invoke(static_cast<float>(RoundTime) * 0.001f);
}

void OVParkGameCar::UpdateTick(float speedMul) {
  OnSpeedChange.Invoke(static_cast<float>(RoundTime) * 0.001f / speedMul);
  const float step = 100.0f * speedMul;
  if (isBoarding) {
    downCarTimer += step;
    // The comparison is strict: at speed 1 the timer reads 100, 200, 300, so the first rider
    // leaves on the third tick and later ones two ticks apart.
    if (downCarTimer > kStepUnits) {
      while (outCustomers < totalCustomers) {
        if (GameCarOutCustomer) GameCarOutCustomer(outCustomers);
        outCustomers += 1;
        downCarTimer -= kStepUnits;
        if (!(downCarTimer > kStepUnits)) break;
      }
    }
    upCarTimer += step;
    if (upCarTimer > kStepUnits) {
      while (checkIndex < static_cast<int>(seats.size())) {
        // The time is spent even when nobody boards; checkIndex then stays, and the same seat is
        // tried again.
        upCarTimer -= kStepUnits;
        if (GameCarGetCustomer && GameCarGetCustomer(checkIndex)) {
          curWaitTimer = 0.0f;
          checkIndex += 1;
        }
        if (!(upCarTimer > kStepUnits)) break;
      }
    }
    if (checkIndex > 0) {
      curWaitTimer += step;
      // Departure needs a full ride or a wait of waitTime since the last boarding, and in both
      // cases all old riders off. An empty ride does not start the wait.
      if ((curWaitTimer >= static_cast<float>(waitTime) ||
           checkIndex >= static_cast<int>(seats.size())) &&
          outCustomers == totalCustomers) {
        OnStartMove.Invoke(0, static_cast<float>(RoundTime) * 0.001f);
        curWaitTimer = 0.0f;
        downCarTimer = 0.0f;
        upCarTimer = 0.0f;
        outCustomers = 0;
        totalCustomers = checkIndex;
        isBoarding = false;
      }
    }
    // On the tick of departure this does not return, so the ride already moves by one step.
    if (isBoarding) return;
  }
  curTick += step;
  percent = curTick / static_cast<float>(RoundTime);
  if (percent > 1.0f) {
    // The overshoot is kept for the next cycle: with RoundTime 1000 and curTick 1100, the next one
    // starts at 100.
    curTick -= static_cast<float>(RoundTime);
    percent -= 1.0f;
    OnStop.Invoke(0);
    checkIndex = 0;
    isBoarding = true;
  }
}

}  // namespace Orvane
