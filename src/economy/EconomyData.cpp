/*
 * Fetches the port's record, which is kept under the default port ID.
 */
#include "economy/EconomyData.h"

#include "config/OVGameConfig.h"

namespace Orvane {

OVPortData& EconomyData::PortManagerData() {
  return GameData::Instance().Get<OVPortData>(OVGameConfig::DefaultPortID);
}

}  // namespace Orvane
