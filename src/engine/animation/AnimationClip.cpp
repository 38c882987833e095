#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine::animation {
namespace {

template <typename T, typename Lerp>
T SampleKeys(const std::vector<Keyframe<T>>& keys, float time, Lerp lerp) {
  if (keys.empty()) return T{};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto hi = std::upper_bound(keys.begin(), keys.end(), time,
                                   [](float t, const Keyframe<T>& k) { return t < k.time; });
  const auto lo = hi - 1;
  const float span = hi->time - lo->time;
  return lerp(lo->value, hi->value, span > 0.0f ? (time - lo->time) / span : 0.0f);
}

}  // namespace

Vector3 Sample(const std::vector<Keyframe<Vector3>>& keys, float time) {
  return SampleKeys(keys, time,
                    [](Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, t); });
}

Quaternion Sample(const std::vector<Keyframe<Quaternion>>& keys, float time) {
  return SampleKeys(keys, time,
                    [](Quaternion a, Quaternion b, float t) { return Quaternion::Slerp(a, b, t); });
}

}  // namespace engine::animation
