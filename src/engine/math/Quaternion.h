#pragma once

#include <cmath>

#include "engine/math/Vector3.h"

namespace engine {

// Rotation in the engine's left-handed, y-up frame. Euler angles are degrees applied in the
// order z, then x, then y (so Euler(0, 90, 0) turns forward into right).
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
  // Rotation whose forward is `forward` and whose up is as close to `up` as possible.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  // What a spherical interpolation between two fixed rotations computes once, for keys that
  // are interpolated every frame: Slerp(Arc(a, b), t) is Slerp(a, b, t).
  struct SlerpArc;
  static SlerpArc Arc(Quaternion a, Quaternion b);
  static Quaternion Slerp(const SlerpArc& arc, float t);
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle in degrees between two rotations.
  static float Angle(Quaternion a, Quaternion b);

  // Euler angles in degrees, each in [0, 360).
  Vector3 EulerAngles() const;
  // EulerAngles().x alone.
  float EulerAngleX() const;
  // EulerAngles() with x given instead of worked out (facing that keeps a pitch).
  Vector3 EulerAnglesWithPitch(float xDeg) const;
  // Inline because every rotation set on a node and every transform matrix goes through it. A
  // quaternion whose length is exactly 1 comes back as it is, which is what the division would
  // give.
  Quaternion Normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m == 1.0f) return *this;
    if (m < 1e-10f) return identity();
    return {x / m, y / m, z / m, w / m};
  }

  Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vector3 operator*(Vector3 v) const;
  constexpr bool operator==(const Quaternion&) const = default;
};

struct Quaternion::SlerpArc {
  Quaternion a;
  Quaternion b;  // on the same side of the sphere as a
  float theta = 0.0f;
  float sinTheta = 0.0f;
  bool nearlyEqual = true;  // close enough to interpolate linearly
};

}  // namespace engine
