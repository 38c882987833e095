/*
 * Stateless float helpers for clamping, blending, comparing and stepping values and for angles.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Scalar helpers with the conventions game code expects (degrees for angles, float maths).
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Epsilon = 1e-6f;

  static float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
  static float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static float InverseLerp(float a, float b, float v) {
    // The equality test avoids 0 / 0. The range may run downwards: a = 10, b = 0, v = 4 gives -6 /
    // -10 = 0.6.
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
  }
  static bool Approximately(float a, float b) {
    // The tolerance grows with the values but is at least 1e-6: near 1000 it is about 0.001.
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
  }
  // Wraps an angle in degrees into (-180, 180].
  static float DeltaAngle(float from, float to) {
    // fmod keeps the sign of the difference, so one correction is enough: from 350 to 10 gives
    // -340, then 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
  }
  static float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself avoids overshooting on the last step.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
  }
};

}  // namespace engine
