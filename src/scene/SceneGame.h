#pragma once

#include "game/KTGameCtr.h"

namespace Orvane {

// The simulation objects the scene's views read, reached through the game controller in one
// place.
inline OVParkManager& ParkManagerOf(KTGameCtr& ctr) { return *ctr.factoryManager; }
inline OVPortManager& PortManagerOf(KTGameCtr& ctr) { return *ctr.portManager; }

// The speed boost of the advertisements is running.
inline bool IsSpeedBoostOn() {
  return KTGameCtr::OVad != nullptr && KTGameCtr::OVad->IsSpeedEnable();
}

}  // namespace Orvane
