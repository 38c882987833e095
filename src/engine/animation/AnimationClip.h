#pragma once

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::animation {

template <typename T>
struct Keyframe {
  float time = 0.0f;  // seconds into the clip
  T value{};
};

// The keys of one child transform, found by its path below the player's node ("" is the
// node itself). Keys are sorted by time; an empty list leaves that property alone.
struct TransformTrack {
  std::string path;
  std::vector<Keyframe<Vector3>> position;
  std::vector<Keyframe<Quaternion>> rotation;
  std::vector<Keyframe<Vector3>> scale;
  // Made on first use by SampleRotation: per pair of neighbouring rotation keys, the keys it
  // was made from and their arc. A pair whose keys changed since is made again.
  struct RotationArc {
    Quaternion from;
    Quaternion to;
    Quaternion::SlerpArc arc;
  };
  mutable std::vector<RotationArc> rotationArcs;
};

// A named clip: its length in seconds, whether it loops, and its tracks. Between keys values
// are interpolated linearly (rotations spherically); before the first and after the last key
// they hold.
struct AnimationClip {
  std::string name;
  float length = 1.0f;
  bool loop = true;
  std::vector<TransformTrack> tracks;
};

// The value of `keys` at `time`.
Vector3 Sample(const std::vector<Keyframe<Vector3>>& keys, float time);
Quaternion Sample(const std::vector<Keyframe<Quaternion>>& keys, float time);
// The same value as Sample(track.rotation, time), reusing the arcs between the keys.
Quaternion SampleRotation(const TransformTrack& track, float time);

}  // namespace engine::animation
