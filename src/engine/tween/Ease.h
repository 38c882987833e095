#pragma once

#include <functional>

namespace engine::tween {

// Easing curves: each maps a linear fraction t in [0, 1] to an eased fraction with
// f(0) = 0 and f(1) = 1 (Back and Elastic curves overshoot in between).
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction of `t`; t is clamped to [0, 1].
float Evaluate(Ease ease, float t);

// A custom curve instead of a named ease.
using EaseFunction = std::function<float(float)>;

}  // namespace engine::tween
