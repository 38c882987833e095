#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

// How a tweenable type interpolates. Interpolation is unclamped so that overshooting eases
// (Back, Elastic) overshoot the value too; rotations take the shortest way and do not overshoot.
template <typename T>
struct Interpolation;

template <>
struct Interpolation<float> {
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  static float Distance(float a, float b) { return std::fabs(b - a); }
  static float Add(float a, float b) { return a + b; }
};

template <>
struct Interpolation<Vector2> {
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
  static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
};

template <>
struct Interpolation<Vector3> {
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
  static float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
  static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
};

template <>
struct Interpolation<Color> {
  static Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
  }
  static float Distance(Color a, Color b) {
    const float dr = b.r - a.r, dg = b.g - a.g, db = b.b - a.b, da = b.a - a.a;
    return std::sqrt(dr * dr + dg * dg + db * db + da * da);
  }
  static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
};

template <>
struct Interpolation<Quaternion> {
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return Quaternion::Slerp(a, b, t); }
  static float Distance(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }
  static Quaternion Add(Quaternion a, Quaternion b) { return a * b; }
};

template <typename T>
using Getter = std::function<T()>;
template <typename T>
using Setter = std::function<void(T)>;

// Tweens a value reached through a getter and a setter. The start value is read when the tween
// starts (after its delay).
template <typename T>
class ValueTween : public TweenCore {
 public:
  ValueTween(Getter<T> getter, Setter<T> setter, T end, float seconds)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
    this->duration = seconds;
  }

 protected:
  void Begin() override {
    start_ = getter_();
    to_ = relative ? Interpolation<T>::Add(start_, end_) : end_;
  }
  float Distance() const override { return Interpolation<T>::Distance(start_, to_); }
  void Render(float eased, int /*loopIndex*/) override {
    setter_(Interpolation<T>::Lerp(start_, to_, eased));
  }

 private:
  Getter<T> getter_;
  Setter<T> setter_;
  T end_;
  T start_{};
  T to_{};
};

// A tween of any value through a getter and a setter, run by the current manager:
//   To<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.3f)
// Bind it to the object that owns the value with SetTarget, so it dies with that object.
template <typename T>
Tween To(Getter<T> getter, Setter<T> setter, T end, float duration) {
  return TweenManager::Current().Add(
      std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
}

// A tween from `from` to `to` that hands every new value to `onValue`.
template <typename T>
Tween Value(T from, T to, float duration, std::function<void(T)> onValue) {
  return To<T>([from] { return from; }, std::move(onValue), to, duration);
}

// Calls `fn` once after `delay` seconds (real seconds when ignoreTimeScale).
Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = false);

}  // namespace engine::tween
