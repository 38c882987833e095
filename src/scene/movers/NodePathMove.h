#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Orvane {

// Drives a node mover: a path tween through path-graph nodes or given points, paced by the
// simulation's visitor times.
class NodePathMove : public engine::Component {
 public:
  engine::tween::Tween tween;
  float orginSpeed = 0.0f;
  float tweenPercent = 0.0f;
  bool isPlaying = false;
  bool needpause = false;

  // The shortest path of the path graph from one node to another, in straight segments.
  void StartMove(int fromeNodeID, int toNodeID, float startPercent, float totalTime,
                 std::function<void()> onComplete);
  void StartMove(const std::vector<engine::Vector3>& points, float startPercent, float totalTime,
                 std::function<void()> onComplete);
  // Re-times the walk from the simulation's visitor; true while the figure walks.
  bool UpdateSpeed(float currentTotalTime, float curTime, float speedMul);
  void Pause();
  void Killtween();

  void OnDestroy() override { Killtween(); }

 private:
  void CreatTween(const std::vector<engine::Vector3>& points, float totalTime, float startPercent,
                  std::function<void()> onComplete);
};

}  // namespace Orvane
