/*
 * Builds tweens that move, rotate, scale, shake or punch a node. Plain changes to a target value
 * go through To with a getter and a setter on the node. Changes that are relative to the starting
 * pose use a TweenCore of their own, which stores that pose in Begin and computes every Render
 * from it, so rounding does not build up from frame to frame. Both kinds pass through Bound before
 * they are returned, which ties them to the node whose raw pointer they hold.
 */
#include "engine/tween/NodeTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Node.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {
namespace {

// Nodes are captured raw: the tween is bound to the node's life token and never calls its
// setter once the node is gone.
Tween Bound(Tween t, Node& node) { return t.SetTarget(node); }

// Each write reads the whole vector again and replaces one coordinate, so tweens on different axes
// of the same node can run together without undoing each other. The explicit Getter and Setter
// types are needed because two different lambdas have no common type for the conditional operator.
template <int Axis>
Tween Axis3(Node& node, float to, float duration, bool local) {
  Node* n = &node;
  Getter<float> get = local ? Getter<float>([n] { return n->LocalPosition()[Axis]; })
                            : Getter<float>([n] { return n->Position()[Axis]; });
  Setter<float> set = local ? Setter<float>([n](float v) {
    Vector3 p = n->LocalPosition();
    p[Axis] = v;
    n->SetLocalPosition(p);
  })
                            : Setter<float>([n](float v) {
                                Vector3 p = n->Position();
                                p[Axis] = v;
                                n->SetPosition(p);
                              });
  return Bound(To<float>(std::move(get), std::move(set), to, duration), node);
}

// Reads the current scale before each write, as Axis3 does for positions, so the other two axes
// keep what other code gave them.
template <int Axis>
Tween ScaleAxis(Node& node, float to, float duration) {
  Node* n = &node;
  return Bound(To<float>([n] { return n->LocalScale()[Axis]; },
                         [n](float v) {
                           Vector3 s = n->LocalScale();
                           s[Axis] = v;
                           n->SetLocalScale(s);
                         },
                         to, duration),
               node);
}

// Adds a growing Euler offset to the rotation the node had when the tween started.
class RotateByCore : public TweenCore {
 public:
  RotateByCore(Node* node, Vector3 euler, float seconds) : node_(node), euler_(euler) {
    duration = seconds;
  }

 protected:
  void Begin() override { start_ = node_->LocalRotation(); }
  // The size of the whole turn, in degrees, as the length of the Euler vector.
  float Distance() const override { return euler_.Magnitude(); }
  void Render(float eased, int /*loopIndex*/) override {
    // Scales the angles before making the quaternion. For -720 degrees a quarter of the way gives
    // -180, while a quaternion made from the full -720 would equal no rotation and leave nothing
    // to blend towards.
    node_->SetLocalRotation(start_ * Quaternion::Euler(euler_ * eased));
  }

 private:
  Node* node_;
  Vector3 euler_;
  Quaternion start_{};
};

// Shake keyframes: random offsets that alternate in direction and shrink when fading out.
class ShakeRotationCore : public TweenCore {
 public:
  ShakeRotationCore(Node* node, float seconds, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut)
      : node_(node) {
    duration = seconds;
    // The fading is already built into the keys, and a linear ease spaces them evenly in time.
    ease = Ease::Linear;
    // Half a second at a vibrato of 10 gives 5 random keys, which fade by 1, 0.8, 0.6, 0.4 and
    // 0.2. At least one key is made, however short the shake or low the vibrato.
    const int count =
        std::max(1, static_cast<int>(std::lround(seconds * static_cast<float>(vibrato))));
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
      const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
      // Half a turn plus a random part makes successive offsets point in roughly opposite
      // directions. With a randomness of 90 the next direction lies 90 to 270 degrees on from the
      // last.
      angle += 180.0f + Random::Range(-randomness, randomness);
      const float rad = angle * Mathf::Deg2Rad;
      const float c = std::cos(rad);
      const float s = std::sin(rad);
      // x and z share the cosine, so they swing in step, while y follows the sine. No axis goes
      // beyond its own strength.
      keys_.push_back({strength.x * c * fade, strength.y * s * fade, strength.z * c * fade});
    }
    // The closing zero key brings the node back to its start rotation.
    keys_.push_back(Vector3::zero());
  }

 protected:
  void Begin() override { start_ = node_->LocalRotation(); }
  void Render(float eased, int /*loopIndex*/) override {
    // Key 0 is reached after the first step; the shake starts and ends at no offset.
    const float steps = static_cast<float>(keys_.size());
    // With 6 keys an eased value of 0.25 gives f = 1.5, halfway from key 0 to key 1. At 1.0 f is
    // 6, so i is held at 5 and the blend ends fully on the last key.
    const float f = std::clamp(eased, 0.0f, 1.0f) * steps;
    const int i = std::min(static_cast<int>(f), static_cast<int>(keys_.size()) - 1);
    const Vector3 from = i == 0 ? Vector3::zero() : keys_[static_cast<std::size_t>(i - 1)];
    const Vector3 to = keys_[static_cast<std::size_t>(i)];
    const Vector3 offset = Vector3::LerpUnclamped(from, to, f - static_cast<float>(i));
    node_->SetLocalRotation(start_ * Quaternion::Euler(offset));
  }

 private:
  Node* node_;
  std::vector<Vector3> keys_;
  Quaternion start_{};
};

// A damped swing: out towards the punch, back beyond the start by the elasticity, and so on.
class PunchCore : public TweenCore {
 public:
  PunchCore(Node* node, bool scale, Vector3 punch, float seconds, int vibrato, float elasticity)
      : node_(node), scale_(scale), punch_(punch) {
    duration = seconds;
    ease = Ease::Linear;
    // Counts the half waves of the swing. A vibrato of 10 with elasticity 1 gives 21; elasticity 0
    // gives 1, a single move out and back that never crosses the start.
    frequency_ =
        1.0f + 2.0f * static_cast<float>(std::max(vibrato, 1)) * std::clamp(elasticity, 0.0f, 1.0f);
  }

 protected:
  // Begin and Render must choose by the same flag, since start_ holds either a scale or a
  // position.
  void Begin() override { start_ = scale_ ? node_->LocalScale() : node_->LocalPosition(); }
  void Render(float eased, int /*loopIndex*/) override {
    const float t = std::clamp(eased, 0.0f, 1.0f);
    // The factor 1 - t damps the swing and makes it exactly zero at the end, even when frequency_
    // is not a whole number. It also keeps the peak a little short of the full punch: with 21 half
    // waves the first one reaches about 0.98.
    const float swing = (1.0f - t) * std::sin(Mathf::PI * frequency_ * t);
    const Vector3 v = start_ + punch_ * swing;
    if (scale_)
      node_->SetLocalScale(v);
    else
      node_->SetLocalPosition(v);
  }

 private:
  Node* node_;
  bool scale_;
  Vector3 punch_;
  float frequency_ = 1.0f;
  Vector3 start_{};
};

}  // namespace

Tween Move(Node& node, Vector3 to, float duration) {
  Node* n = &node;
  return Bound(To<Vector3>([n] { return n->Position(); }, [n](Vector3 p) { n->SetPosition(p); }, to,
                           duration),
               node);
}
// The template argument is the vector index, 0 for x to 2 for z; the last argument chooses local
// or world position.
Tween MoveX(Node& node, float to, float duration) { return Axis3<0>(node, to, duration, false); }
Tween MoveY(Node& node, float to, float duration) { return Axis3<1>(node, to, duration, false); }
Tween MoveZ(Node& node, float to, float duration) { return Axis3<2>(node, to, duration, false); }

Tween LocalMove(Node& node, Vector3 to, float duration) {
  Node* n = &node;
  return Bound(To<Vector3>([n] { return n->LocalPosition(); },
                           [n](Vector3 p) { n->SetLocalPosition(p); }, to, duration),
               node);
}
Tween LocalMoveX(Node& node, float to, float duration) {
  return Axis3<0>(node, to, duration, true);
}
Tween LocalMoveY(Node& node, float to, float duration) {
  return Axis3<1>(node, to, duration, true);
}
Tween LocalMoveZ(Node& node, float to, float duration) {
  return Axis3<2>(node, to, duration, true);
}

// The target becomes a quaternion, so whole turns are lost and 360 degrees ends where 0 does.
// LocalRotateBy keeps them.
Tween Rotate(Node& node, Vector3 eulerDegrees, float duration) {
  Node* n = &node;
  return Bound(
      To<Quaternion>([n] { return n->Rotation(); }, [n](Quaternion q) { n->SetRotation(q); },
                     Quaternion::Euler(eulerDegrees), duration),
      node);
}

Tween LocalRotate(Node& node, Vector3 eulerDegrees, float duration) {
  Node* n = &node;
  return Bound(To<Quaternion>([n] { return n->LocalRotation(); },
                              [n](Quaternion q) { n->SetLocalRotation(q); },
                              Quaternion::Euler(eulerDegrees), duration),
               node);
}

// Needs its own core because To would only see the end rotation and not how many turns lead there.
Tween LocalRotateBy(Node& node, Vector3 eulerDegrees, float duration) {
  return Bound(
      TweenManager::Current().Add(std::make_shared<RotateByCore>(&node, eulerDegrees, duration)),
      node);
}

Tween Scale(Node& node, Vector3 to, float duration) {
  Node* n = &node;
  return Bound(To<Vector3>([n] { return n->LocalScale(); }, [n](Vector3 s) { n->SetLocalScale(s); },
                           to, duration),
               node);
}
Tween Scale(Node& node, float to, float duration) {
  return Scale(node, Vector3{to, to, to}, duration);
}
Tween ScaleX(Node& node, float to, float duration) { return ScaleAxis<0>(node, to, duration); }
Tween ScaleY(Node& node, float to, float duration) { return ScaleAxis<1>(node, to, duration); }
Tween ScaleZ(Node& node, float to, float duration) { return ScaleAxis<2>(node, to, duration); }

Tween ShakeRotation(Node& node, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
  // The random keys are drawn here, when the core is made, and not when the tween begins.
  return Bound(TweenManager::Current().Add(std::make_shared<ShakeRotationCore>(
                   &node, duration, strength, vibrato, randomness, fadeOut)),
               node);
}

Tween ShakeRotation(Node& node, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
  return ShakeRotation(node, duration, Vector3{strength, strength, strength}, vibrato, randomness,
                       fadeOut);
}

Tween PunchScale(Node& node, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Bound(TweenManager::Current().Add(
                   std::make_shared<PunchCore>(&node, true, punch, duration, vibrato, elasticity)),
               node);
}

// Shares PunchCore with PunchScale through the false flag. The punch is added to the local
// position, so it is measured in the parent's space.
Tween PunchPosition(Node& node, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Bound(TweenManager::Current().Add(
                   std::make_shared<PunchCore>(&node, false, punch, duration, vibrato, elasticity)),
               node);
}

}  // namespace engine::tween
