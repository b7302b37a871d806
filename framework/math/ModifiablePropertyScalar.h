#pragma once
// A fixed-point value with one accumulated percentage modifier: Value = Initial + Initial ×
// Modifier (after every operation except SetWithModifierChange and ClampNegative), with a save
// text form "initial:modifier". MinMaxProperty is a pair of them.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/math/FInt.h"

namespace Quarn {

class ModifiablePropertyScalar {
 public:
  FInt Initial;
  FInt Value;
  FInt Modifier;

  ModifiablePropertyScalar() = default;
  explicit ModifiablePropertyScalar(FInt initial) : Initial(initial), Value(initial) {}
  // (Initial, Value, Modifier) as given.
  ModifiablePropertyScalar(FInt initial, FInt value, FInt modifier)
      : Initial(initial), Value(value), Modifier(modifier) {}

  // Modifier += modifier; Value follows.
  void Modify(FInt modifier);
  void ModifyNoNegative(FInt modifier);
  void ClampNegative();
  // Value = value; Modifier = value / Initial - 1 (a zero Initial gives -1).
  void SetWithModifierChange(FInt value);
  void ResetToModifier();
  // Value = Initial, Modifier = 0.
  void Reset();

  float Float() const { return Value.Float(); }
  operator FInt() const { return Value; }  // NOLINT: implicit, the value
  explicit operator std::int32_t() const { return Value.Int(); }
  explicit operator float() const { return Value.Float(); }

  // "3 (2*0.5)": Value, then Initial and Modifier.
  std::string ToString() const;
  // "2:0.5": Initial and Modifier.
  std::string ToSaveString() const;
  // Initial from the text before ":", Modifier after it (0 when absent); Value follows.
  // Malformed numbers raise Base::FormatException.
  static ModifiablePropertyScalar Parse(std::string_view text);

  friend bool operator==(const ModifiablePropertyScalar&,
                         const ModifiablePropertyScalar&) = default;
};

class MinMaxProperty {
 public:
  ModifiablePropertyScalar Min;
  ModifiablePropertyScalar Max;

  // "a|b": Min (a, a, 0), Max (b, b, 0); b is a when absent.
  static MinMaxProperty Parse(std::string_view text);
};

}  // namespace Quarn
