#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace Orvane {

class KTGameCtr;

// The loaded dock frame of the port: the markers of the dock places still to be built, the
// first for the place built last.
class DockRoot : public engine::Component {
 public:
  static constexpr int kMaxDocks = 3;

  KTGameCtr* gameCtr = nullptr;
  std::vector<engine::Node*> EndPoint;
  std::vector<engine::Node*> buildPoint;

  void InIt(KTGameCtr& ctr);
  void Show();
};

}  // namespace Orvane
