#pragma once
// Triangle angles by the law of cosines and angle wrapping. The full turn is 6.283186 and the
// half turn 3.141593 (single-precision values one unit in the last place above 2π and π).

namespace Quarn::Engine::Trigonometry {

// arccos((a0² + a1² - opp²) / (2·a0·a1)): the angle between the two sides.
float GetTriangleAngle(float sideA0, float sideA1, float sideOpposite);
// The angles at A and at B of the triangle with the given sides.
void GetTriangleAngles(float sideAB, float sideBC, float sideCA, float& angleA, float& angleB);
// The counter-clockwise sweep from start to end in (0, 6.283186]; equal angles give a full turn.
float GetAngleDelta(float angleStart, float angleEnd);
// One step of ±360 when beyond ±180 (no modulo: 540 gives 180).
float DegreeClip(float angle);
float RadianClip(float angle);

}  // namespace Quarn::Engine::Trigonometry
