/*
 * Measures and rescales the vector over X, Y and Z, taking the square root in floating point and
 * scaling in FInt.
 */
#include "framework/math/Scalar3.h"

#include <cmath>

#include "base/Any.h"

namespace Quarn {

FInt Scalar3::Length() const {
  return FInt(std::sqrt(static_cast<double>(LengthSquare().Float())));
}

void Scalar3::SetLength(FInt value) {
  const FInt current = Length();
  // Also reached by a nonzero vector so short that its squares round to zero.
  if (current.RawValue == 0) {
    *this = Scalar3();
    return;
  }
  // One shared factor keeps the direction: (0, 3, 4) set to length 10 is scaled by 2 to (0, 6, 8).
  const FInt factor = value / current;
  X = X * factor;
  Y = Y * factor;
  Z = Z * factor;
}

void Scalar3::Normalize() {
  FInt magnitude;
  Normalize(magnitude);
}

void Scalar3::Normalize(FInt& magnitude) {
  magnitude = Length();
  if (magnitude > VerySmallEpsilon) {
    X = X / magnitude;
    Y = Y / magnitude;
    Z = Z / magnitude;
  } else {
    *this = Scalar3();
  }
}

Scalar3 Scalar3::Normalized() const {
  Scalar3 copy = *this;
  copy.Normalize();
  return copy;
}

bool Scalar3::Equals(const Base::Any& obj) const {
  const Scalar3* other = obj.TryGet<Scalar3>();
  return other != nullptr && *other == *this;
}

std::string Scalar3::ToString() const {
  return X.ToString() + "|" + Y.ToString() + "|" + Z.ToString();
}

}  // namespace Quarn
