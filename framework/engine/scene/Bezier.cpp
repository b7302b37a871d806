/*
 * Evaluates cubic Bezier curves in one, two or three dimensions. A Bezier object keeps polynomial
 * coefficients that SetConstant derives from its four vectors, and GetPointAtTime reads them, so
 * repeated sampling of one curve is cheap. The static functions keep no state: GetPointAt and
 * GetAt pass each axis to Polynomial, while CalculateBezierPoint weighs absolute control points
 * directly. Both forms give the same curve when the inner control points equal start +
 * startTangent and end + endTangent.
 */
#include "framework/engine/scene/Bezier.h"

using Platform::Vector2;
using Platform::Vector3;

namespace {

// C = 3 (P1 − P0), B = 3 (P2 − P1) − C, A = P3 − P0 − C − B, with P1 = start + startTangent and
// P2 = end + endTangent; the value A t³ + B t² + C t + P0.
float Polynomial(float start, float startTangent, float end, float endTangent, float t) {
  // P1 − P0 is the start tangent itself, so start drops out. With start 0, tangent 1, end 10 and
  // end tangent −1: c = 3, b = 3 · (9 − 1) − 3 = 21, a = 10 − 3 − 21 = −14, and t = 0.5 gives
  // −1.75 + 5.25 + 1.5 = 5.
  const float c = 3.0f * startTangent;
  const float b = 3.0f * ((end + endTangent) - (start + startTangent)) - c;
  const float a = end - start - c - b;
  return ((a * t + b) * t + c) * t + start;
}

}  // namespace

Bezier::Bezier(const Vector3& v0, const Vector3& v1, const Vector3& v2, const Vector3& v3)
    : p0(v0), p1(v1), p2(v2), p3(v3) {
  SetConstant();
}

void Bezier::SetStart(const Vector3& value) {
  p0 = value;
  SetConstant();
}

void Bezier::SetStartTangent(const Vector3& value) {
  p1 = value;
  SetConstant();
}

void Bezier::SetEndTangent(const Vector3& value) {
  p2 = value;
  SetConstant();
}

void Bezier::SetEnd(const Vector3& value) {
  p3 = value;
  SetConstant();
}

// Has to run after a change to p0, p1, p2 or p3; a direct write to these fields leaves the
// coefficients as they were.
void Bezier::SetConstant() {
  const Vector3 b0 = p0;
  const Vector3 b1 = p0 + p1;
  const Vector3 b2 = p3 + p2;
  const Vector3 b3 = p3;
  Cx = 3.0f * (b1.x - b0.x);
  Bx = 3.0f * (b2.x - b1.x) - Cx;
  Ax = b3.x - b0.x - Cx - Bx;
  Cy = 3.0f * (b1.y - b0.y);
  By = 3.0f * (b2.y - b1.y) - Cy;
  Ay = b3.y - b0.y - Cy - By;
  Cz = 3.0f * (b1.z - b0.z);
  Bz = 3.0f * (b2.z - b1.z) - Cz;
  Az = b3.z - b0.z - Cz - Bz;
}

Vector3 Bezier::GetPointAtTime(float t) const {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return {Ax * t3 + Bx * t2 + Cx * t + p0.x, Ay * t3 + By * t2 + Cy * t + p0.y,
          Az * t3 + Bz * t2 + Cz * t + p0.z};
}

void Bezier::GetPointAt(Vector3& result, const Vector3& start, const Vector3& startTangent,
                        const Vector3& end, const Vector3& endTangent, float t) {
  result = {Polynomial(start.x, startTangent.x, end.x, endTangent.x, t),
            Polynomial(start.y, startTangent.y, end.y, endTangent.y, t),
            Polynomial(start.z, startTangent.z, end.z, endTangent.z, t)};
}

void Bezier::GetAt(Vector2& result, const Vector2& start, const Vector2& startTangent,
                   const Vector2& end, const Vector2& endTangent, float t) {
  result = GetAt(start, startTangent, end, endTangent, t);
}

Vector2 Bezier::GetAt(const Vector2& start, const Vector2& startTangent, const Vector2& end,
                      const Vector2& endTangent, float t) {
  return {Polynomial(start.x, startTangent.x, end.x, endTangent.x, t),
          Polynomial(start.y, startTangent.y, end.y, endTangent.y, t)};
}

float Bezier::GetAt(float start, float startTangent, float end, float endTangent, float t) {
  return Polynomial(start, startTangent, end, endTangent, t);
}

void Bezier::CalculateBezierPoint(Vector3& result, const Vector3& p0, const Vector3& p1,
                                  const Vector3& p2, const Vector3& p3, float t) {
  const float u = 1.0f - t;
  // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. The sum is complete
  // before the assignment, so result may be the same object as one of the points.
  result = p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

void Bezier::CalculateBezierPoint(Vector2& result, const Vector2& p0, const Vector2& p1,
                                  const Vector2& p2, const Vector2& p3, float t) {
  const float u = 1.0f - t;
  result = p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}
