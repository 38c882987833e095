/*
 * Carries a boat from sailing to departure: it is loaded with visitors and parking spaces, its
 * time advances per tick up to the arrival time, and visitors are handed out in boarding order.
 * Finishing releases the spaces and raises the boat's own event before the global one.
 */
#include "economy/OVBoat.h"

#include "config/OVGameConfig.h"
#include "economy/GlobalEvent.h"

namespace Orvane {

OVBoat::OVBoat(int maxTime, int maxSize, int dockID, int modelID)
    : MaxTime(maxTime), MaxSize(maxSize), DockID(dockID), ModelID(modelID) {}

void OVBoat::Start(int curSize, std::vector<OVParkingSpace> spaces) {
  for (int i = 0; i < curSize; ++i) Customers.push_back(std::make_shared<OVCustomer>(1.0f, 0.0f));
  ParkingSpace = std::move(spaces);
}

void OVBoat::UpdateTick() {
  CurTime += 1.0f;
  if (CurTime > static_cast<float>(MaxTime)) CurTime = static_cast<float>(MaxTime);
}

CustomerPtr OVBoat::GetCustomer() {
  if (Customers.empty()) return nullptr;
  CustomerPtr first = Customers.front();
  Customers.pop_front();
  return first;
}

void OVBoat::SetBoatFinish() {
  CurTime = 0.0f;
  // Must come before the clear, so that listeners still find the spaces and their count.
  OnFinishStep.Invoke(*this, static_cast<int>(ParkingSpace.size()));
  ParkingSpace.clear();
  GlobalEvent::OnBoatFinished.Invoke();
}

int OVBoat::GetParkingSpaceID() {
  // Chosen once and then kept, even after the spaces are cleared. With 5 spaces the one at index 2
  // is taken, with 2 the first.
  if (ParkingSpaceID == -1 && !ParkingSpace.empty()) {
    ParkingSpaceID = ParkingSpace.size() >= 3 ? ParkingSpace[ParkingSpace.size() / 2].ID
                                              : ParkingSpace.front().ID;
  }
  return ParkingSpaceID;
}

int OVBoat::GetModelID() {
  if (ModelID == -1) {
    const OVBoatConfigs& models = OVGameConfig::GetOVBoatConfigs();
    const int position = models.DockCurrentBoatID(MaxSize, static_cast<int>(ParkingSpace.size()));
    // A negative position leaves ModelID at -1, so the next call looks again.
    if (position >= 0) ModelID = models.Rows()[static_cast<std::size_t>(position)].BoatID;
  }
  return ModelID;
}

}  // namespace Orvane
