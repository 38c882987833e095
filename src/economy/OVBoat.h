#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "economy/OVCustomer.h"
#include "engine/core/Delegate.h"

namespace Orvane {

struct OVParkingSpace {
  int ID = 0;
};

// A boat: sails to its dock in ticks, then its visitors step ashore one by one.
class OVBoat {
 public:
  OVBoat(int maxTime, int maxSize, int dockID, int modelID);

  float CurTime = 0.0f;
  std::deque<CustomerPtr> Customers;
  int MaxTime = 0;
  int MaxSize = 0;
  std::vector<OVParkingSpace> ParkingSpace;
  int DockID = 0;
  int ParkingSpaceID = -1;
  int ModelID = -1;
  int LeftRight = -1;
  // The boat has been emptied and leaves (boat, number of spaces it held).
  engine::Delegate<void(OVBoat&, int)> OnFinishStep;

  // Puts curSize new visitors aboard and takes the spaces.
  void Start(int curSize, std::vector<OVParkingSpace> spaces);
  void UpdateTick();
  bool IsReachDock() const { return CurTime >= static_cast<float>(MaxTime); }
  CustomerPtr GetCustomer();
  void SetBoatFinish();
  int GetParkingSpaceID();
  int GetModelID();
  // Seconds of sailing left.
  float RunTime() const { return (static_cast<float>(MaxTime) - CurTime) * 0.1f; }
};

using BoatPtr = std::shared_ptr<OVBoat>;

}  // namespace Orvane
