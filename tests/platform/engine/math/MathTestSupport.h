/*
 * Gives the math tests one tolerance check that all the value types share. Each typed overload
 * spreads its fields into a list and hands them to the list version, which compares them in order
 * and reports both sides in full on the first mismatch.
 */
#pragma once
// Component-wise near-equality for the math value types, with readable failure text.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace MathTest {

inline std::string Text(std::initializer_list<float> values) {
  std::ostringstream out;
  out << "(";
  bool first = true;
  for (float v : values) {
    out << (first ? "" : ", ") << v;
    first = false;
  }
  out << ")";
  return out.str();
}

// Both lists must have the same length, since only the end of the expected one stops the loop.
inline ::testing::AssertionResult Near(std::initializer_list<float> actual,
                                       std::initializer_list<float> expected, float tolerance) {
  auto a = actual.begin();
  for (auto e = expected.begin(); e != expected.end(); ++e, ++a) {
    // Written as a negated "within" test so that NaN fails: any comparison with NaN is false,
    // whereas a plain "greater than" test would let it pass.
    if (!(std::fabs(*a - *e) <= tolerance)) {
      return ::testing::AssertionFailure()
             << Text(actual) << " is not within " << tolerance << " of " << Text(expected);
    }
  }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Near(const Platform::Vector2& a, const Platform::Vector2& e,
                                       float tolerance = 1e-4f) {
  // The braces select the list overload, which fits a list of floats better than building a vector
  // does, so this does not call itself.
  return Near({a.x, a.y}, {e.x, e.y}, tolerance);
}
inline ::testing::AssertionResult Near(const Platform::Vector3& a, const Platform::Vector3& e,
                                       float tolerance = 1e-4f) {
  return Near({a.x, a.y, a.z}, {e.x, e.y, e.z}, tolerance);
}
inline ::testing::AssertionResult Near(const Platform::Vector4& a, const Platform::Vector4& e,
                                       float tolerance = 1e-4f) {
  return Near({a.x, a.y, a.z, a.w}, {e.x, e.y, e.z, e.w}, tolerance);
}
// Compares components, not rotations: q and -q turn things the same way but do not match here.
inline ::testing::AssertionResult Near(const Platform::Quaternion& a, const Platform::Quaternion& e,
                                       float tolerance = 1e-4f) {
  return Near({a.x, a.y, a.z, a.w}, {e.x, e.y, e.z, e.w}, tolerance);
}
inline ::testing::AssertionResult Near(const Platform::Color& a, const Platform::Color& e,
                                       float tolerance = 1e-4f) {
  return Near({a.r, a.g, a.b, a.a}, {e.r, e.g, e.b, e.a}, tolerance);
}

}  // namespace MathTest
