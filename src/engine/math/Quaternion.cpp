/*
 * Builds rotations from an axis, Euler angles or a viewing direction, blends them, turns vectors
 * with them and reads angles back. Euler and the functions that read Euler angles share the
 * product order y * x * z, so a change to one must be made in the others. Interpolation is split
 * in two: Arc works out what depends only on the end points, and the Slerp overload taking an arc
 * does the work for each t.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// `n` must be of unit length already (normalising it again would give it back unchanged).
Quaternion AboutUnitAxis(float degrees, Vector3 n) {
  // Quaternions hold half the angle: 90 degrees about y gives (0, 0.707, 0, 0.707).
  const float half = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// The pitch (rotation about x) of a normalised rotation, in radians.
float PitchOf(const Quaternion& q) {
  const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  // -m12 is the sine of the pitch. Rounding can push it just past 1, where asin would give NaN.
  return std::asin(std::clamp(-m12, -1.0f, 1.0f));
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  return AboutUnitAxis(degrees, axis.Normalized());
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  // The rightmost factor acts first, so the product is written in reverse of the order applied.
  return AboutUnitAxis(yDeg, Vector3::up()) * AboutUnitAxis(xDeg, Vector3::right()) *
         AboutUnitAxis(zDeg, Vector3::forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() < 1e-10f) return identity();
  Vector3 r = Vector3::Cross(up, f);
  if (r.SqrMagnitude() < 1e-10f) {
    // Looking straight along `up`: any right vector orthogonal to forward will do.
    r = Vector3::Cross(std::fabs(f.x) < 0.9f ? Vector3::right() : Vector3::forward(), f);
  }
  r = r.Normalized();
  // Recomputed from f and r, so the three axes are perpendicular even when `up` was not
  // perpendicular to forward.
  const Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix with columns r, u, f.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // The branches divide by four times w, x, y or z, chosen so that the divisor stays well away
  // from zero. A half turn about y has trace -1 and w = 0; it takes the m11 branch, where s = 4
  // and y = 1.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

Quaternion::SlerpArc Quaternion::Arc(Quaternion a, Quaternion b) {
  SlerpArc arc;
  arc.a = a;
  float cosTheta = Dot(a, b);
  // A quaternion and its negative are the same rotation; flipping b makes the blend go the shorter
  // way round.
  if (cosTheta < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  arc.b = b;
  // Close to 1 the sine nears zero and the weights would lose precision. This also keeps a dot
  // product rounded above 1 away from acos.
  arc.nearlyEqual = cosTheta > 0.9995f;
  if (!arc.nearlyEqual) {
    arc.theta = std::acos(cosTheta);
    arc.sinTheta = std::sin(arc.theta);
  }
  return arc;
}

Quaternion Quaternion::Slerp(const SlerpArc& arc, float t) {
  t = Mathf::Clamp01(t);
  const Quaternion& a = arc.a;
  const Quaternion& b = arc.b;
  // A straight blend shortens the quaternion slightly, hence the normalising; the sine weights
  // below preserve unit length when both ends have it.
  if (arc.nearlyEqual) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .Normalized();
  }
  const float wa = std::sin((1.0f - t) * arc.theta) / arc.sinTheta;
  const float wb = std::sin(t * arc.theta) / arc.sinTheta;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return Slerp(Arc(a, b), t); }

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value makes q and -q count as one rotation, and the cap keeps rounding from
  // taking acos out of its domain.
  const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  return 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Vector3 Quaternion::operator*(Vector3 v) const {
  const Vector3 u{x, y, z};
  // Equals q * v * inverse(q) for a unit quaternion, with less arithmetic. The length is not
  // checked here.
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

namespace {
float WrapDegrees(float deg) {
  float d = std::fmod(deg, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // Snaps to 0 just below a full turn, so noise such as -0.0001 does not read as 359.9999.
  if (d >= 359.9995f) d = 0.0f;
  return d;
}
}  // namespace

float Quaternion::EulerAngleX() const {
  return WrapDegrees(PitchOf(Normalized()) * Mathf::Rad2Deg);
}

Vector3 Quaternion::EulerAngles() const {
  // Must stay the same expression as in EulerAngleX, so that both report the same pitch.
  return EulerAnglesWithPitch(WrapDegrees(PitchOf(Normalized()) * Mathf::Rad2Deg));
}

Vector3 Quaternion::EulerAnglesWithPitch(float xDeg) const {
  const Quaternion q = Normalized();
  // Matrix elements of R = Ry * Rx * Rz that the other two angles are read from.
  const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  const float sx = std::clamp(-m12, -1.0f, 1.0f);
  float ay = 0.0f;
  float az = 0.0f;
  // Near a pitch of ±90 degrees the four elements used here shrink towards zero and the angles
  // become unreliable. The limit is reached at about 89.2 degrees.
  if (std::fabs(sx) < 0.9999f) {
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {
    // Yaw and roll now turn about the same axis and cannot be told apart, so yaw takes the whole
    // turn and roll stays 0.
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    ay = std::atan2(-m20, m00);
  }
  return {xDeg, WrapDegrees(ay * Mathf::Rad2Deg), WrapDegrees(az * Mathf::Rad2Deg)};
}

}  // namespace engine
