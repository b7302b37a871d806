/*
 * Computes triangle angles from side lengths and wraps angles by adding or subtracting at most one
 * turn.
 */
#include "framework/math/geometry/Trigonometry.h"

#include <cmath>

namespace Quarn::Engine::Trigonometry {

namespace {
constexpr float kFullTurn = 6.283186f;
constexpr float kHalfTurn = 3.141593f;
float Acos(float ratio) { return static_cast<float>(std::acos(static_cast<double>(ratio))); }
}  // namespace

// Sides 3 and 4 with 5 opposite give (9 + 16 - 25) / 24 = 0, a right angle. Sides that cannot form
// a triangle, such as 1, 1 and 3, give a ratio of -3.5 and so NaN.
float GetTriangleAngle(float sideA0, float sideA1, float sideOpposite) {
  return Acos((sideA0 * sideA0 + sideA1 * sideA1 - sideOpposite * sideOpposite) /
              ((sideA0 + sideA0) * sideA1));
}

void GetTriangleAngles(float sideAB, float sideBC, float sideCA, float& angleA, float& angleB) {
  angleA =
      Acos((sideAB * sideAB + sideCA * sideCA - sideBC * sideBC) / ((sideAB + sideAB) * sideCA));
  angleB =
      Acos((sideAB * sideAB + sideBC * sideBC - sideCA * sideCA) / ((sideAB + sideAB) * sideBC));
}

// From 6 to 1 the end is raised by a turn: 7.283186 - 6 = 1.283186.
float GetAngleDelta(float angleStart, float angleEnd) {
  return (angleStart < angleEnd ? angleEnd : angleEnd + kFullTurn) - angleStart;
}

float DegreeClip(float angle) {
  if (angle > 180.0f) return angle - 360.0f;
  if (angle < -180.0f) return angle + 360.0f;
  return angle;
}

float RadianClip(float angle) {
  if (angle > kHalfTurn) return angle - kFullTurn;
  if (angle < -kHalfTurn) return angle + kFullTurn;
  return angle;
}

}  // namespace Quarn::Engine::Trigonometry
