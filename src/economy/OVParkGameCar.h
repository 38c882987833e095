#pragma once

#include <functional>
#include <vector>

#include "engine/core/Delegate.h"

namespace Orvane {

struct OVGameCarSeat {
  int Index = 0;
  float Offect = 0.0f;
};

// A park's ride: it stands at the platform while last cycle's riders get off and new ones board,
// departs when full or after waiting, and runs one cycle of RoundTime units.
class OVParkGameCar {
 public:
  OVParkGameCar(int roundTime, float seatOffect, bool stopOnBoard, int seatCount);

  int RoundTime = 0;
  float seatOffect = 0.0f;
  float downCarTimer = 0.0f;
  float upCarTimer = 0.0f;
  int waitTime = 1000;
  float curWaitTimer = 0.0f;
  bool stopOnBoard = true;
  int checkIndex = 0;
  int outCustomers = 0;
  int totalCustomers = 0;
  bool isBoarding = true;
  std::vector<OVGameCarSeat> seats;
  float curTick = 0.0f;
  float percent = 0.0f;

  engine::Delegate<void(int, float)> OnStartMove;
  engine::Delegate<void(int)> OnStop;
  engine::Delegate<void(float)> OnSpeedChange;
  engine::Delegate<void(bool, int)> OnUpgradeSeat;

  // The park's boarding and leaving steps: board the given seat (true when someone boarded) and
  // let the first rider off at the given seat.
  std::function<bool(int)> GameCarGetCustomer;
  std::function<void(int)> GameCarOutCustomer;

  void UpdateTick(float speedMul);
  void UpgradeSpeed(int roundTime);
  // Seat count change; hideSeat goes to the scene with it.
  void Upgrade(int total, bool hideSeat);
  void InitSeat(int total);
};

}  // namespace Orvane
