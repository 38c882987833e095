#pragma once

#include <functional>

#include "engine/paths/WaypointPath.h"
#include "scene/movers/IMovePlatform.h"

namespace Orvane {

class CurvyPathMove;

// Walks a figure along a waypoint path of the scene: a dock's queue, a park's tower.
class CurveMovePlatform : public IMovePlatform {
 public:
  static constexpr const char* kTypeName = "CurveMovePlatform";

  CurvyPathMove* move = nullptr;

  void Init() override;
  void Reset() override;
  void OnUpdateTime(float curTime, float maxTime, float speedMul) override;

  void StartMove(engine::paths::WaypointPath* spline, const CustomerPtr& cus,
                 std::function<void()> oncomplete);
  void Stop();
};

}  // namespace Orvane
