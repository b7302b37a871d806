/*
 * Scales a fixed-point number by a summed modifier and converts the pair to and from text.
 * Modifiers are added together before they scale Initial, so two changes of 0.5 to 2 give 4, not
 * 4.5. Only Initial and Modifier reach the save text; parsing computes Value again from them.
 */
#include "framework/math/ModifiablePropertyScalar.h"

#include <vector>

#include "base/Format.h"
#include "base/Text.h"
#include "framework/math/MathUtil.h"

namespace Quarn {

void ModifiablePropertyScalar::Modify(FInt modifier) {
  Modifier += modifier;
  ResetToModifier();
}

void ModifiablePropertyScalar::ModifyNoNegative(FInt modifier) {
  Modify(modifier);
  ClampNegative();
}

void ModifiablePropertyScalar::ClampNegative() { MathUtil::NotLowerThanZero(Value); }

void ModifiablePropertyScalar::SetWithModifierChange(FInt value) {
  Value = value;
  // Initial 4 and value 6 give 6 / 4 - 1 = 0.5.
  Modifier = value / Initial - FInt::One;
}

void ModifiablePropertyScalar::ResetToModifier() { Value = Initial + Initial * Modifier; }

void ModifiablePropertyScalar::Reset() {
  Value = Initial;
  Modifier = FInt::Zero;
}

std::string ModifiablePropertyScalar::ToString() const {
  return Base::FormatNumber(Value.Float()) + " (" + Initial.ToString() + "*" + Modifier.ToString() +
         ")";
}

std::string ModifiablePropertyScalar::ToSaveString() const {
  return Initial.ToString() + ":" + Modifier.ToString();
}

ModifiablePropertyScalar ModifiablePropertyScalar::Parse(std::string_view text) {
  const std::vector<std::string> parts = Base::Text::Split(text, U':');
  ModifiablePropertyScalar property(FInt::Parse(parts[0]));
  if (parts.size() > 1) property.Modifier = FInt::Parse(parts[1]);
  property.ResetToModifier();
  return property;
}

MinMaxProperty MinMaxProperty::Parse(std::string_view text) {
  const std::vector<std::string> parts = Base::Text::Split(text, MathUtil::ValueSplitter);
  const FInt a = FInt::Parse(parts[0]);
  const FInt b = parts.size() > 1 ? FInt::Parse(parts[1]) : a;
  MinMaxProperty property;
  property.Min = ModifiablePropertyScalar(a, a, FInt::Zero);
  property.Max = ModifiablePropertyScalar(b, b, FInt::Zero);
  return property;
}

}  // namespace Quarn
