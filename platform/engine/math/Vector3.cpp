#include "platform/engine/math/Vector3.h"

#include "base/Errors.h"
#include "platform/engine/math/Quaternion.h"

namespace Platform {

float& Vector3::operator[](int index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    default:
      throw Base::IndexOutOfRangeException("Invalid Vector3 index!");
  }
}

float Vector3::operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < kEpsilonNormalSqrt) return 0.0f;
  const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(dot) * Mathf::Rad2Deg;
}

namespace {

// A unit vector perpendicular to the unit vector n.
Vector3 OrthoNormal(const Vector3& n) {
  constexpr float kOneOverSqrt2 = 0.70710678f;
  if (std::fabs(n.z) > kOneOverSqrt2) {
    const float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
    return {0.0f, -n.z * k, n.y * k};
  }
  const float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
  return {-n.y * k, n.x * k, 0.0f};
}

}  // namespace

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Mathf::Clamp01(t);
  const float aMag = a.Magnitude(), bMag = b.Magnitude();
  if (aMag < kEpsilon || bMag < kEpsilon) return LerpUnclamped(a, b, t);
  const float magnitude = Mathf::LerpUnclamped(aMag, bMag, t);
  const float dot = Dot(a, b) / (aMag * bMag);
  if (dot > 1.0f - kEpsilon) return LerpUnclamped(a, b, t);
  const Vector3 aNorm = a / aMag;
  if (dot < -1.0f + kEpsilon) {
    // Opposite directions: any perpendicular axis is a shortest way round.
    const Quaternion turn = Quaternion::AngleAxis(180.0f * t, OrthoNormal(aNorm));
    return turn * aNorm * magnitude;
  }
  // Unit vectors, so that tiny inputs still give an axis AngleAxis accepts.
  const Quaternion turn =
      Quaternion::AngleAxis(std::acos(dot) * t * Mathf::Rad2Deg, Cross(aNorm, b / bMag));
  return turn * aNorm * magnitude;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                             float maxDistanceDelta) {
  const Vector3 to = target - current;
  const float sqDist = to.SqrMagnitude();
  if (sqDist == 0.0f ||
      (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + to / std::sqrt(sqDist) * maxDistanceDelta;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& targetIn,
                            Vector3& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 change = current - targetIn;
  const Vector3 originalTo = targetIn;
  // The speed limit caps the change as a vector, not per axis.
  const float maxChange = maxSpeed * smoothTime;
  const float sqrMag = change.SqrMagnitude();
  if (sqrMag > maxChange * maxChange) change = change / std::sqrt(sqrMag) * maxChange;
  const Vector3 target = current - change;
  const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  Vector3 output = target + (change + temp) * exp;
  // Never overshoot; at the target the velocity is zero (not 0 / deltaTime, NaN when paused).
  if (Dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    currentVelocity = Zero();
  }
  return output;
}

}  // namespace Platform
