#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "scene/SceneTypes.h"
#include "scene/movers/IMovePlatform.h"

namespace Orvane {

class NodePathMove;

// Walks a figure through the path graph (between the port, the parks and the exit) or along a
// list of points (into a queue, out of a park).
class NodeMovePlatform : public IMovePlatform {
 public:
  static constexpr const char* kTypeName = "NodeMovePlatform";

  NodePathMove* move = nullptr;
  OVNode node;
  std::function<void()> onComplete;

  void Init() override;
  void Reset() override;
  void OnUpdateTime(float curTime, float maxTime, float speedMul) override;

  void StartMove(int from, int to, float totalTime, std::function<void()> oncomplete,
                 const CustomerPtr& s, float percent);
  void StartMove(const std::vector<engine::Vector3>& waypoints, int to, float totalTime,
                 std::function<void()> oncomplete, const CustomerPtr& s, float percent);
  // Stops the figure until the next tick finds it behind its visitor.
  void ForcePause();
};

}  // namespace Orvane
