#pragma once

namespace Orvane {

// A walk in the path graph: from node `form` to node `to`.
struct OVNode {
  int form = 0;
  int to = 0;
};

// A scene view that shows one place of the simulation.
class ISceneID {
 public:
  virtual ~ISceneID() = default;
  virtual int GetID() = 0;
};

}  // namespace Orvane
