/*
 * Reads a keyframe list at a given time: outside the keys the end values hold, and between two
 * keys the value is blended by how far the time lies across their gap. Rotations can also go
 * through a cache of arcs kept in the track itself, which spares working out the arc again for a
 * pair of keys on each call. That cache is written through a const track, so two threads must not
 * sample the rotation of one track at once.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cstring>

namespace engine::animation {
namespace {

template <typename T, typename Lerp>
T SampleKeys(const std::vector<Keyframe<T>>& keys, float time, Lerp lerp) {
  if (keys.empty()) return T{};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The first key strictly later than `time`. The returns above keep it off both ends, so `hi - 1`
  // exists. With keys at 0, 1 and 3, time 1.5 falls between 1 and 3 and blends by 0.25.
  const auto hi = std::upper_bound(keys.begin(), keys.end(), time,
                                   [](float t, const Keyframe<T>& k) { return t < k.time; });
  const auto lo = hi - 1;
  const float span = hi->time - lo->time;
  return lerp(lo->value, hi->value, span > 0.0f ? (time - lo->time) / span : 0.0f);
}

template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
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

Quaternion SampleRotation(const TransformTrack& track, float time) {
  const auto& keys = track.rotation;
  if (keys.empty()) return Quaternion{};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto hi =
      std::upper_bound(keys.begin(), keys.end(), time,
                       [](float t, const Keyframe<Quaternion>& k) { return t < k.time; });
  const auto lo = hi - 1;
  const float span = hi->time - lo->time;
  const float u = span > 0.0f ? (time - lo->time) / span : 0.0f;
  if (track.rotationArcs.size() != keys.size() - 1) {
    track.rotationArcs.clear();
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
      track.rotationArcs.push_back(
          {keys[i].value, keys[i + 1].value, Quaternion::Arc(keys[i].value, keys[i + 1].value)});
  }
  auto& cached = track.rotationArcs[static_cast<std::size_t>(lo - keys.begin())];
  // Catches a key edited in place, which leaves the count unchanged; only that pair's arc is made
  // again.
  if (!SameBits(cached.from, lo->value) || !SameBits(cached.to, hi->value))
    cached = {lo->value, hi->value, Quaternion::Arc(lo->value, hi->value)};
  return Quaternion::Slerp(cached.arc, u);
}

}  // namespace engine::animation
