#pragma once
// A cubic Bezier curve by its start point, start tangent (an offset from the start), end tangent
// (an offset from the end) and end point. The polynomial coefficients are cached: the four-point
// constructor and every property setter compute them; a curve whose points were filled by
// loading has zero coefficients until then, so GetPointAtTime gives the start point. The static
// functions do not use a cache. t is not clamped.

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

class Bezier {
 public:
  Bezier() = default;
  Bezier(const Platform::Vector3& v0, const Platform::Vector3& v1, const Platform::Vector3& v2,
         const Platform::Vector3& v3);

  // Saved: start, start tangent, end tangent, end, and ti (not read).
  Platform::Vector3 p0;
  Platform::Vector3 p1;
  Platform::Vector3 p2;
  Platform::Vector3 p3;
  float ti = 0.0f;

  const Platform::Vector3& Start() const noexcept { return p0; }
  void SetStart(const Platform::Vector3& value);
  const Platform::Vector3& StartTangent() const noexcept { return p1; }
  void SetStartTangent(const Platform::Vector3& value);
  const Platform::Vector3& EndTangent() const noexcept { return p2; }
  void SetEndTangent(const Platform::Vector3& value);
  const Platform::Vector3& End() const noexcept { return p3; }
  void SetEnd(const Platform::Vector3& value);

  // A t³ + B t² + C t + start.
  Platform::Vector3 GetPointAtTime(float t) const;

  // The same polynomial from the arguments (tangents as offsets from their end points).
  static void GetPointAt(Platform::Vector3& result, const Platform::Vector3& start,
                         const Platform::Vector3& startTangent, const Platform::Vector3& end,
                         const Platform::Vector3& endTangent, float t);
  static void GetAt(Platform::Vector2& result, const Platform::Vector2& start,
                    const Platform::Vector2& startTangent, const Platform::Vector2& end,
                    const Platform::Vector2& endTangent, float t);
  static Platform::Vector2 GetAt(const Platform::Vector2& start,
                                 const Platform::Vector2& startTangent,
                                 const Platform::Vector2& end, const Platform::Vector2& endTangent,
                                 float t);
  static float GetAt(float start, float startTangent, float end, float endTangent, float t);
  // From absolute control points: (1 − t)³ p0 + 3 (1 − t)² t p1 + 3 (1 − t) t² p2 + t³ p3.
  static void CalculateBezierPoint(Platform::Vector3& result, const Platform::Vector3& p0,
                                   const Platform::Vector3& p1, const Platform::Vector3& p2,
                                   const Platform::Vector3& p3, float t);
  static void CalculateBezierPoint(Platform::Vector2& result, const Platform::Vector2& p0,
                                   const Platform::Vector2& p1, const Platform::Vector2& p2,
                                   const Platform::Vector2& p3, float t);

 private:
  void SetConstant();

  float Ax = 0, Ay = 0, Az = 0;
  float Bx = 0, By = 0, Bz = 0;
  float Cx = 0, Cy = 0, Cz = 0;
};
