#pragma once
// Distance tests and distances for float 2D and 3D vectors, Integer2 and fixed-point Scalar2
// points, mostly by squared comparison so that no square root is taken. A distance d is
// compared with d² (a negative d acts like its absolute value); no tolerance is applied.

#include <cstdint>
#include <type_traits>

#include "framework/math/FInt.h"
#include "framework/math/Integer2.h"
#include "framework/math/Scalar2.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Quarn::Distance {

using Platform::Vector2;
using Platform::Vector3;

// ---- float vectors ----------------------------------------------------------------------------

bool IsLessOrEqual(Vector2 vecA, Vector2 vecB, float distance);
bool IsLessOrEqual(Vector2 vecA, Vector2 vecB, float distance, float& sqDistance);
bool IsMore(Vector2 vecA, Vector2 vecB, float distance);
bool IsMore(Vector2 vecA, Vector2 vecB, float distance, float& sqDeltaDistance);
// In the x/y plane of 3D vectors (z ignored).
bool XYIsLessOrEqual(const Vector3& vecA, const Vector3& vecB, float distance);
// Writes sqrt(dx² + dy²); returns distance ≥ it.
bool XYIsLessOrEqual(const Vector3& vecA, const Vector3& vecB, float distance,
                     float& resultDistance);
bool XZIsLessOrEqual(const Vector3& vecA, const Vector3& vecB, float distance);
bool XYIsMore(const Vector3& vecA, const Vector3& vecB, float distance);
bool XZIsMore(const Vector3& vecA, const Vector3& vecB, float distance);
// |dx| > distance or |dy| > distance.
bool AnyAxisIsMoreXY(const Vector3& pos1, const Vector3& pos2, float distance);
float GetXZ(const Vector3& vecA, const Vector3& vecB);
// From p to the segment v–w; a zero-length segment gives 0 (not the distance to v).
float PointToLineDistance(Vector2 v, Vector2 w, Vector2 p);

// ---- Integer2 (32-bit wrapping) -------------------------------------------------------------

// dx·dx + dy·dy as a 32-bit integer, as float (Square(a, b)) or as FInt (Square<FInt>(a, b)).
template <class R = float>
requires(std::is_same_v<R, float> || std::is_same_v<R, FInt>) R
    Square(Integer2 vecA, Integer2 vecB);
// The square root of that sum: in double precision as float, or by MathUtil::Sqrt as FInt.
template <class R = float>
requires(std::is_same_v<R, float> || std::is_same_v<R, FInt>) R Get(Integer2 vecA, Integer2 vecB);

// ---- Scalar2 (FInt arithmetic) ----------------------------------------------------------------

// delta = end - start; distance = delta.X² + delta.Y².
void SquareAndDelta(const Scalar2& start, const Scalar2& end, FInt& distance, Scalar2& delta);
void Square(const Scalar2& vecA, const Scalar2& vecB, FInt& result);
void Get(const Scalar2& vecA, const Scalar2& vecB, FInt& distance);
bool SquareIsLessOrEqual(const Scalar2& vecA, const Scalar2& vecB, FInt reference);
bool SquareIsLessOrEqual(const Scalar2& vecA, const Scalar2& vecB, FInt reference,
                         FInt& distanceSquare);
// Writes the squared distance; returns it < reference.
bool SquareTryGetLess(const Scalar2& vecA, const Scalar2& vecB, FInt reference,
                      FInt& squareDistance);
// Compares with the incoming value, then always overwrites it; returns new < old.
bool SquareTryGetLess(const Scalar2& vecA, const Scalar2& vecB, FInt& squareDistance);
// Stores the squared distance only when it is below (at most) value.
bool SquareTryGetLessOnly(const Scalar2& vecA, const Scalar2& vecB, FInt& value);
bool SquareTryGetLessOrEqualOnly(const Scalar2& vecA, const Scalar2& vecB, FInt& value);
bool SquareIsInRange(const Scalar2& vecA, const Scalar2& vecB, FInt min, FInt max);
bool SquareIsInRange(const Scalar2& vecA, const Scalar2& vecB, FInt min, FInt max,
                     FInt& squareDistance);
// The arrival test of a stepping mover: true when it passed the target (the new delta does
// not point the old way) or got farther; otherwise lastDelta becomes the new delta.
bool IfReachedDestination(const Scalar2& current, const Scalar2& dest, Scalar2& lastDelta);

}  // namespace Quarn::Distance
