/*
 * Lets gtest print the math value types in failed assertions, through PrintTo overloads found by
 * argument-dependent lookup because they share the types' namespace.
 */
#pragma once
// Readable gtest messages for the math value types.

#include <ostream>

#include "framework/math/FInt.h"
#include "framework/math/Integer2.h"
#include "framework/math/Scalar2.h"
#include "framework/math/Scalar3.h"

namespace Quarn {

// The raw value tells apart two numbers whose decimal text could look the same.
inline void PrintTo(const FInt& value, std::ostream* os) {
  *os << value.ToString() << " (raw " << value.RawValue << ")";
}
inline void PrintTo(const Integer2& value, std::ostream* os) {
  *os << "(" << value.X << ", " << value.Y << ")";
}
inline void PrintTo(const Scalar2& value, std::ostream* os) {
  *os << "(raw " << value.X.RawValue << ", " << value.Y.RawValue << ")";
}
inline void PrintTo(const Scalar3& value, std::ostream* os) {
  *os << "(raw " << value.X.RawValue << ", " << value.Y.RawValue << ", " << value.Z.RawValue << ")";
}

}  // namespace Quarn
