/*
 * Holds the parts of the integer point that need the direction tables, boxed values or text
 * handling. Side values and direction flags become offsets by lookup in Integer2Util, so enum
 * order and table order must agree. Text and JSON input both pass through Parse.
 */
#include "framework/math/Integer2.h"

#include <string>
#include <vector>

#include "base/Any.h"
#include "base/CultureInfo.h"
#include "base/Errors.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "framework/math/Integer2Util.h"
#include "framework/math/MathUtil.h"
#include "framework/math/Scalar2.h"

namespace Quarn {

Integer2::Integer2(Side side) {
  if (side == Side::None) return;
  // Side::None has already left, so the remaining sides count from 0 in table order.
  const auto index = static_cast<std::int32_t>(side) - 1;
  if (index < 0 || index >= 4) throw Base::IndexOutOfRangeException();
  *this = Integer2Util::OrthoSides()[static_cast<std::size_t>(index)];
}

Integer2 Integer2::Shift(SideFlags8 side) const {
  const auto bits = static_cast<std::uint32_t>(side);
  for (std::size_t i = 0; i < 8; ++i) {
    // The whole value must equal one bit, so bits 0 and 2 together (5) match nothing.
    if (bits == (1u << i)) return *this + Integer2Util::AllSides()[i];
  }
  return *this;
}

bool Integer2::Equals(const Base::Any& obj) const {
  const Integer2* other = obj.TryGet<Integer2>();
  return other != nullptr && *other == *this;
}

Integer2::operator Scalar2() const { return Scalar2(FInt(X), FInt(Y)); }

std::string Integer2::ToString() const { return std::to_string(X) + "|" + std::to_string(Y); }

Integer2 Integer2::Parse(std::string_view text) {
  // Dropping empty parts means "|3||-2" also reads as (3, -2).
  const std::vector<std::string> parts = Base::Text::Split(
      text, MathUtil::ValueSplitter, Base::Text::StringSplitOptions::RemoveEmptyEntries);
  if (parts.size() < 2) throw Base::IndexOutOfRangeException();
  const auto& invariant = Base::CultureInfo::InvariantCulture();
  return Integer2(
      Base::ParseInt32(Base::Text::Trim(parts[0]), Base::NumberStyles::Integer, invariant),
      Base::ParseInt32(Base::Text::Trim(parts[1]), Base::NumberStyles::Integer, invariant));
}

Integer2 Integer2::ReadFromJson(const Base::Any& jsonData) {
  return Parse(jsonData.Cast<std::string>());
}

}  // namespace Quarn
