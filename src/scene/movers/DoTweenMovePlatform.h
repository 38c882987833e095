#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "scene/movers/IMovePlatform.h"

namespace Orvane {

class DoTweenMove;

// Walks a figure straight to one point. Its pool exists; nothing in the scene draws from it.
class DoTweenMovePlatform : public IMovePlatform {
 public:
  static constexpr const char* kTypeName = "DoTweenMovePlatform";

  DoTweenMove* move = nullptr;

  void Init() override;
  void Reset() override;
  void OnUpdateTime(float curTime, float maxTime, float speedMul) override;

  void StartMove(engine::Vector3 to, float totalTime, std::function<void()> onComplete,
                 const CustomerPtr& cus, float percent);
};

}  // namespace Orvane
