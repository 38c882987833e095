/*
 * Declares a component that owns a single tween, which StartMove replaces, UpdateSpeed re-times
 * and OnDestroy stops.
 */
#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Orvane {

// Drives a straight-line mover towards one point.
class DoTweenMove : public engine::Component {
 public:
  engine::tween::Tween tween;
  // The duration in seconds the tween was built with, the base for later time scales.
  float orginSpeed = 0.0f;

  void StartMove(engine::Vector3 to, float totalTime, std::function<void()> onComplete);
  void UpdateSpeed(float totalTime, float mul);

  void OnDestroy() override { tween.Kill(); }
};

}  // namespace Orvane
