/*
 * Turns the camera rig's z into a place id by a nearest-slot search.
 */
#include "scene/ScenePlace.h"

#include <cmath>

#include "config/OVGameConfig.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace Orvane {

// At z = -200 the port is 200 away and the first park 27, so the park wins. A tie keeps the
// earlier place.
int ScenePlace::PlaceAt(float rigZ) {
  int place = OVGameConfig::DefaultPortID;
  float best = std::fabs(rigZ - kPortSlot);
  for (std::size_t i = 0; i < OVGameConfig::DefaultParkID.size(); ++i) {
    const float d = std::fabs(rigZ - kParkSlots[i]);
    if (d < best) {
      best = d;
      place = OVGameConfig::DefaultParkID[i];
    }
  }
  return place;
}

int ScenePlace::CurrentPlaceID() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  engine::Node* rig = engine ? engine->Find(kRigName) : nullptr;
  return rig ? PlaceAt(rig->Position().z) : OVGameConfig::DefaultPortID;
}

}  // namespace Orvane
