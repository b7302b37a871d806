/*
 * Builds rotations from angles, axes and directions, reads them back as Euler angles and
 * interpolates between them. LookRotation and FromToRotation normally end in
 * detail::QuaternionFromColumns, which turns three rotated axes into a unit quaternion, while
 * EulerAngles goes the other way through Matrix4x4. RotateTowards feeds the result of Angle into
 * SlerpUnclamped. Zero-length axes and directions give identity instead of a division by zero.
 */
#include "platform/engine/math/Quaternion.h"

#include <array>

#include "base/Errors.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/detail/Rotation.h"

namespace Platform {

namespace {

// Radians to degrees in [0, 360), letting values a hair below 0 or 360 stay where they are.
float MakePositive(float radians) {
  // About -0.0057 degrees: rounding noise such as -0.001 stays put instead of jumping to 359.999,
  // while -10 becomes 350.
  constexpr float kNegativeFlip = -0.0001f * Mathf::Rad2Deg;
  constexpr float kPositiveFlip = 360.0f + kNegativeFlip;
  float degrees = radians * Mathf::Rad2Deg;
  if (degrees < kNegativeFlip) {
    degrees += 360.0f;
  } else if (degrees > kPositiveFlip) {
    degrees -= 360.0f;
  }
  return degrees;
}

}  // namespace

Quaternion detail::QuaternionFromColumns(const Vector3& c0, const Vector3& c1, const Vector3& c2) {
  const float m[3][3] = {{c0.x, c1.x, c2.x}, {c0.y, c1.y, c2.y}, {c0.z, c1.z, c2.z}};
  const float trace = m[0][0] + m[1][1] + m[2][2];
  Quaternion q;
  // A positive trace means w is large enough to divide by. For the identity the trace is 3, root
  // is 2 and w comes out as 1.
  if (trace > 0.0f) {
    float root = std::sqrt(trace + 1.0f);
    q.w = 0.5f * root;
    root = 0.5f / root;
    q.x = (m[2][1] - m[1][2]) * root;
    q.y = (m[0][2] - m[2][0]) * root;
    q.z = (m[1][0] - m[0][1]) * root;
  } else {
    constexpr int kNext[3] = {1, 2, 0};
    // Otherwise solve for the component with the largest diagonal entry first, which keeps the
    // square root well away from zero. A half turn about X has the diagonal (1, -1, -1), so i = 0,
    // root = 2, x = 1 and w = 0.
    int i = 0;
    if (m[1][1] > m[0][0]) i = 1;
    if (m[2][2] > m[i][i]) i = 2;
    const int j = kNext[i], k = kNext[j];
    float root = std::sqrt(m[i][i] - m[j][j] - m[k][k] + 1.0f);
    std::array<float*, 3> xyz = {&q.x, &q.y, &q.z};
    *xyz[i] = 0.5f * root;
    root = 0.5f / root;
    q.w = (m[k][j] - m[j][k]) * root;
    *xyz[j] = (m[j][i] + m[i][j]) * root;
    *xyz[k] = (m[k][i] + m[i][k]) * root;
  }
  return Quaternion::Normalize(q);
}

float& Quaternion::operator[](int index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    case 3:
      return w;
    default:
      throw Base::IndexOutOfRangeException("Invalid Quaternion index!");
  }
}

// The mutable overload only selects a field, so the cast modifies nothing and both forms share one
// range check.
float Quaternion::operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

Vector3 Quaternion::EulerAngles() const {
  // The matrix is Ry * Rx * Rz: m12 = -sin(x), m02 / m22 give y, m10 / m11 give z.
  const Matrix4x4 m = Matrix4x4::Rotate(*this);
  float ex, ey, ez;
  // Beyond 0.999, within about 2.6 degrees of vertical, m02 and m22 both shrink towards zero and
  // atan2 could no longer separate y from z, so x snaps to a right angle.
  if (m.m12 < 0.999f) {
    if (m.m12 > -0.999f) {
      ex = std::asin(-m.m12);
      ey = std::atan2(m.m02, m.m22);
      ez = std::atan2(m.m10, m.m11);
    } else {
      // Looking straight down: only y - z is defined; keep z at 0.
      ex = Mathf::PI * 0.5f;
      ey = std::atan2(m.m01, m.m00);
      ez = 0.0f;
    }
  } else {
    // Looking straight up: only y + z is defined.
    ex = -Mathf::PI * 0.5f;
    ey = std::atan2(-m.m01, m.m00);
    ez = 0.0f;
  }
  return {MakePositive(ex), MakePositive(ey), MakePositive(ez)};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
  const float mag = std::sqrt(Dot(q, q));
  // A default-constructed quaternion is all zeros; dividing by its length would give NaN.
  if (mag < Mathf::Epsilon) return Identity();
  return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

// Euler(90, 0, 0) has hx = 45 degrees and gives (0.7071, 0, 0, 0.7071).
Quaternion Quaternion::Euler(float x, float y, float z) {
  // Ry * Rx * Rz from the half angles.
  const float hx = x * Mathf::Deg2Rad * 0.5f, hy = y * Mathf::Deg2Rad * 0.5f,
              hz = z * Mathf::Deg2Rad * 0.5f;
  const float cx = std::cos(hx), sx = std::sin(hx);
  const float cy = std::cos(hy), sy = std::sin(hy);
  const float cz = std::cos(hz), sz = std::sin(hz);
  return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
          cy * cx * cz + sy * sx * sz};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
  const float mag = axis.Magnitude();
  // Written as a negated comparison so that a NaN length also ends in identity.
  if (!(mag > 0.000001f)) return Identity();
  const float half = angle * Mathf::Deg2Rad * 0.5f;
  // Dividing by the length here normalises the axis: 180 degrees about (0, 2, 0) gives s = 0.5 and
  // y = 1.
  const float s = std::sin(half) / mag;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
  const float forwardMag = forward.Magnitude();
  if (!(forwardMag >= Vector3::kEpsilon)) {
    Debug::Log("Look rotation viewing vector is zero");
    return Identity();
  }
  const Vector3 z = forward / forwardMag;
  // The cross product is perpendicular to both inputs, so upwards need be neither unit length nor
  // at right angles to forward; the true up is rebuilt below as Cross(z, x).
  Vector3 x = Vector3::Cross(upwards, z);
  const float xMag = x.Magnitude();
  // Reached for a zero upwards as well as for one parallel to forward.
  if (!(xMag >= Vector3::kEpsilon)) return FromToRotation(Vector3::Forward(), z);
  x = x / xMag;
  return detail::QuaternionFromColumns(x, Vector3::Cross(z, x), z);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
  const float fromMag = fromDirection.Magnitude(), toMag = toDirection.Magnitude();
  if (!(fromMag >= Vector3::kEpsilon) || !(toMag >= Vector3::kEpsilon)) return Identity();
  const Vector3 from = fromDirection / fromMag, to = toDirection / toMag;
  const float dot = Vector3::Dot(from, to);
  Quaternion q;
  // Near -1 both the cross product and 1 + dot vanish, leaving nothing reliable to normalise.
  if (dot < -1.0f + 0.000001f) {
    // Opposite: half a turn around an axis perpendicular to from, built from the world axis
    // least aligned with it.
    const float ax = std::fabs(from.x), ay = std::fabs(from.y), az = std::fabs(from.z);
    Vector3 basis = ax < ay ? (ax < az ? Vector3::Right() : Vector3::Forward())
                            : (ay < az ? Vector3::Up() : Vector3::Forward());
    const Vector3 axis = Vector3::Cross(basis, from).Normalized();
    // w is the cosine of half the angle, so 0 means 180 degrees.
    q = {axis.x, axis.y, axis.z, 0.0f};
  } else {
    const Vector3 axis = Vector3::Cross(from, to);
    // Both parts carry the same factor, twice the cosine of the half angle, which normalising
    // removes without any trigonometry. From +X to +Y gives (0, 0, 1, 1), which becomes a quarter
    // turn about Z.
    q = Normalize({axis.x, axis.y, axis.z, 1.0f + dot});
  }
  // Through the matrix so that the sign matches LookRotation's and the engine's.
  return detail::QuaternionFromColumns(q * Vector3::Right(), q * Vector3::Up(),
                                       q * Vector3::Forward());
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  float dot = Dot(a, b);
  Quaternion to = b;
  // More than 90 degrees apart in quaternion space: go the short way.
  if (dot < 0.0f) {
    dot = -dot;
    to = {-b.x, -b.y, -b.z, -b.w};
  }
  // A dot of 0.95 is about 18 degrees between the quaternions, or 36 degrees of actual rotation.
  if (dot < 0.95f) {
    const float angle = std::acos(dot);
    const float invSin = 1.0f / std::sin(angle);
    const float sinT = std::sin(angle * t), sinOneMinusT = std::sin(angle * (1.0f - t));
    return {
        (a.x * sinOneMinusT + to.x * sinT) * invSin, (a.y * sinOneMinusT + to.y * sinT) * invSin,
        (a.z * sinOneMinusT + to.z * sinT) * invSin, (a.w * sinOneMinusT + to.w * sinT) * invSin};
  }
  // Close together: normalised lerp is accurate and avoids dividing by a tiny sine.
  return Normalize({a.x + t * (to.x - a.x), a.y + t * (to.y - a.y), a.z + t * (to.z - a.z),
                    a.w + t * (to.w - a.w)});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  // q and -q are the same rotation; without the flip, blending q with -q at t = 0.5 would sum to
  // zero.
  const Quaternion to = Dot(a, b) < 0.0f ? Quaternion(-b.x, -b.y, -b.z, -b.w) : b;
  return Normalize({a.x + t * (to.x - a.x), a.y + t * (to.y - a.y), a.z + t * (to.z - a.z),
                    a.w + t * (to.w - a.w)});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
  const float angle = Angle(from, to);
  // Angle returns exactly 0 for nearly equal rotations, so this snaps to the target and avoids
  // dividing by zero.
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3. The cap at 1 prevents overshoot; a negative
  // limit turns away from the target.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value makes q and -q zero degrees apart, and the cap keeps rounding from pushing
  // acos out of its domain. Rotations closer than about 0.16 degrees report 0.
  const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
  return IsEqualUsingDot(dot) ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

}  // namespace Platform
