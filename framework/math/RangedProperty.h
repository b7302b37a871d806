#pragma once
// A fixed-point value kept between a minimum and a maximum, each a ModifiablePropertyScalar,
// with the text form "value|min|max" read from configuration. "The value" is Value.Value, min
// and max are Min.Value and Max.Value.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/math/FInt.h"
#include "framework/math/ModifiablePropertyScalar.h"

namespace Quarn {

class RangedProperty {
 public:
  ModifiablePropertyScalar Value;
  ModifiablePropertyScalar Min;
  ModifiablePropertyScalar Max;

  // The value and the maximum as given, the minimum 0.
  static RangedProperty Create(FInt value, FInt max);
  static RangedProperty CreateMaxed(FInt value) { return Create(value, value); }

  // Stores the value when it lies in [min, max] and returns true; otherwise stores the nearer
  // bound and returns false.
  bool SetValue(FInt value);
  // The value moves by delta within [min, max]; returns the change actually applied.
  FInt Change(FInt delta);
  // Max.Modify(value) kept non-negative, then the value clamped into the new range.
  void ModifyMax(FInt value);
  void ResetMax();

  // value / (max - min): min is not subtracted from the value.
  FInt Normalized() const { return Value.Value / (Max.Value - Min.Value); }
  bool IsMaxed() const { return Value.Value >= Max.Value; }
  FInt DeltaToMax() const { return Max.Value - Value.Value; }

  friend bool operator>=(const RangedProperty& p, FInt other) { return p.Value.Value >= other; }
  friend bool operator<=(const RangedProperty& p, FInt other) { return p.Value.Value <= other; }
  friend bool operator>(const RangedProperty& p, FInt other) { return p.Value.Value > other; }
  friend bool operator<(const RangedProperty& p, FInt other) { return p.Value.Value < other; }

  operator FInt() const { return Value.Value; }  // NOLINT: implicit, the value
  explicit operator std::int32_t() const { return Value.Value.Int(); }
  explicit operator float() const { return Value.Value.Float(); }

  // "value|min|max".
  std::string ToString() const;
  // Three or more parts: value, min, max; two: value = min = part 0, max = part 1; one: all
  // three equal; zero modifiers. Malformed numbers raise Base::FormatException.
  static RangedProperty Parse(std::string_view text);

 private:
  void ClampValue();
};

}  // namespace Quarn
