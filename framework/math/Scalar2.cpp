/*
 * Computes lengths in floating point and scales the vector in FInt; the other normalising forms
 * rest on Normalize(FInt&).
 */
#include "framework/math/Scalar2.h"

#include <cmath>

#include "base/Any.h"

namespace Quarn {

FInt Scalar2::Length() const {
  return FInt(std::sqrt(static_cast<double>(LengthSquare().Float())));
}

void Scalar2::Normalize() {
  FInt magnitude;
  Normalize(magnitude);
}

void Scalar2::Normalize(FInt& magnitude) {
  // The caller receives the length from before scaling, even when the vector is then zeroed: (3,
  // 4) reports 5 and becomes about (0.6, 0.8).
  magnitude = Length();
  if (magnitude > VerySmallEpsilon) {
    X = X / magnitude;
    Y = Y / magnitude;
  } else {
    *this = Scalar2();
  }
}

Scalar2 Scalar2::Normalized() const {
  Scalar2 copy = *this;
  copy.Normalize();
  return copy;
}

bool Scalar2::Equals(const Base::Any& obj) const {
  const Scalar2* other = obj.TryGet<Scalar2>();
  return other != nullptr && *other == *this;
}

std::string Scalar2::ToString() const { return X.ToString() + "|" + Y.ToString(); }

}  // namespace Quarn
