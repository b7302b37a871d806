#pragma once
// Change checkers that games keep as fields: IntegerChecker reports when a tracked number moved
// at least Delta away from the last accepted value, Integer64Checker only when it rose by at
// least Delta, and ScalarChecker accumulates steps and fires when the sum reaches Delta.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/math/FInt.h"

namespace Quarn {

class IntegerChecker {
 public:
  std::int32_t Delta = 0;
  std::int32_t Value = 0;

  // v = value truncated toward zero; false when v equals Value or |v - Value| < Delta, else
  // Value = v and true.
  bool Check(float value);
  // The same with v = the FInt converted to int (floor).
  bool Check(FInt value);
  void Reset() { Value = 0; }

 private:
  bool Accept(std::int32_t v);
};

class Integer64Checker {
 public:
  std::int64_t Delta = 0;
  std::int64_t Value = 0;

  // false when value < Value + Delta (falls never count); else Value = value and true.
  bool Check(std::int64_t value);
  void Reset() { Value = 0; }
};

class ScalarChecker {
 public:
  FInt Delta;
  FInt Value;

  ScalarChecker() = default;
  explicit ScalarChecker(FInt delta) : Delta(delta) {}
  // Delta 1, Value 0.
  static ScalarChecker One() { return ScalarChecker(FInt::One); }

  // Value += value; when Value reaches Delta: Value = 0 (the overshoot is dropped) and true.
  bool CheckElasped(FInt value);
  // Value / Delta; a zero Delta gives 0.
  FInt Normalized() const { return Value / Delta; }
  void Reset() { Value = FInt::Zero; }

  // "delta|value", each by FInt's text form.
  std::string ToString() const;
  // Delta from the text before the first "|", Value from the text after it (0 when absent);
  // malformed numbers raise Base::FormatException.
  static ScalarChecker Parse(std::string_view text);
};

}  // namespace Quarn
