/*
 * Keeps a value inside its bounds as either of them changes. SetValue and Change limit the
 * incoming value, while ModifyMax and ResetMax move the upper bound first and then pull the value
 * back through ClampValue. The fields are public, so a direct write skips these limits.
 */
#include "framework/math/RangedProperty.h"

#include <vector>

#include "base/Text.h"
#include "framework/math/MathUtil.h"

namespace Quarn {

namespace {
ModifiablePropertyScalar Plain(FInt value) { return ModifiablePropertyScalar(value, value, 0); }
}  // namespace

RangedProperty RangedProperty::Create(FInt value, FInt max) {
  RangedProperty property;
  property.Value = Plain(value);
  property.Max = Plain(max);
  return property;
}

bool RangedProperty::SetValue(FInt value) {
  if (value < Min.Value) {
    Value.Value = Min.Value;
    return false;
  }
  if (value > Max.Value) {
    Value.Value = Max.Value;
    return false;
  }
  Value.Value = value;
  return true;
}

FInt RangedProperty::Change(FInt delta) {
  const FInt old = Value.Value;
  // With value 8 in 0 to 10, a delta of 5 stores 10 and returns 2. A value already out of range is
  // pulled in even by a zero delta, and that move is returned.
  const FInt next = MathUtil::Clamp(old + delta, Min.Value, Max.Value);
  if (next == old) return FInt::Zero;
  Value.Value = next;
  return next - old;
}

void RangedProperty::ModifyMax(FInt value) {
  Max.Modify(value);
  Max.ClampNegative();
  // Must follow the change of Max. Clamping only lowers here: a value cut from 8 to 5 stays 5 when
  // the maximum rises again.
  ClampValue();
}

void RangedProperty::ResetMax() {
  Max.Reset();
  ClampValue();
}

void RangedProperty::ClampValue() {
  Value.Value = MathUtil::Clamp(Value.Value, Min.Value, Max.Value);
}

std::string RangedProperty::ToString() const {
  return Value.Value.ToString() + "|" + Min.Value.ToString() + "|" + Max.Value.ToString();
}

RangedProperty RangedProperty::Parse(std::string_view text) {
  const std::vector<std::string> parts = Base::Text::Split(text, MathUtil::ValueSplitter);
  RangedProperty property;
  if (parts.size() >= 3) {
    // Taken as written, without clamping: "20|0|10" keeps 20 until a later call limits it.
    property.Value = Plain(FInt::Parse(parts[0]));
    property.Min = Plain(FInt::Parse(parts[1]));
    property.Max = Plain(FInt::Parse(parts[2]));
  } else if (parts.size() == 2) {
    property.Value = property.Min = Plain(FInt::Parse(parts[0]));
    property.Max = Plain(FInt::Parse(parts[1]));
  } else {
    property.Value = property.Min = property.Max = Plain(FInt::Parse(parts[0]));
  }
  return property;
}

}  // namespace Quarn
