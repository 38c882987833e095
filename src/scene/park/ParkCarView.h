#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace Orvane {

// The carriages of a ride, switched on as the ride gains seats.
class ParkCarView : public engine::Component {
 public:
  int SeatPerBox = 1;
  std::vector<engine::Node*> box;

  // Shows enough carriages for `total` seats (at least one). With `hideseat` the others are
  // switched off first; otherwise carriages are only ever switched on.
  void SeatUp(bool hideseat, int total);
};

}  // namespace Orvane
