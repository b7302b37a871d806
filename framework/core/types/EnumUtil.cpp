/*
 * The untemplated half of the enumeration helpers: the header's templates turn an enumeration into
 * a signed 64-bit integer and a type handle, and the functions here work on those alone. The
 * sorted list of declared values feeds both the cycling step and the random pick. Text is read by
 * two separate routes, one through the general enumeration parser and one by exact name match.
 * Nothing is kept between calls.
 */
#include "framework/core/types/EnumUtil.h"

#include <algorithm>
#include <bit>

#include "base/Any.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "base/reflection/Attribute.h"
#include "base/reflection/Enum.h"
#include "base/reflection/Type.h"
#include "framework/collections/ArrayExtRandom.h"

namespace Quarn {

namespace {

// A null handle still gives readable error text; CycledIndex can meet one, because DeclaredValues
// answers null with an empty list.
std::string NameOf(const Base::Reflection::Type* type) {
  return type != nullptr ? type->FullName() : std::string("(none)");
}

}  // namespace

std::vector<std::int64_t> EnumUtil::DeclaredValues(const Base::Reflection::Type* enumType) {
  std::vector<std::int64_t> values;
  if (enumType == nullptr || !enumType->IsEnum()) return values;
  for (const Base::Reflection::EnumValue& declared : enumType->EnumValues()) {
    values.push_back(declared.value);
  }
  // Equal values are indistinguishable here, so stability does not matter.
  std::stable_sort(values.begin(), values.end(), [](std::int64_t a, std::int64_t b) {
    // Unsigned comparison puts negatives last: -1, 0, 2 come out as 0, 2, -1.
    return static_cast<std::uint64_t>(a) < static_cast<std::uint64_t>(b);
  });
  return values;
}

std::size_t EnumUtil::CycledIndex(const std::vector<std::int64_t>& values, std::int64_t current,
                                  std::int32_t steps, const Base::Reflection::Type* enumType) {
  if (values.empty()) {
    throw Base::ArgumentException("Enum " + NameOf(enumType) + " has no declared values.",
                                  "enumValue");
  }
  const auto found = std::find(values.begin(), values.end(), current);
  // The -1 for an undeclared value makes one step forward land on index 0.
  const std::int64_t position = found == values.end() ? -1 : found - values.begin();
  const auto count = static_cast<std::int64_t>(values.size());
  // A floor modulo: zero steps from an undeclared value must not index before the first value.
  const std::int64_t index = ((position + steps) % count + count) % count;
  return static_cast<std::size_t>(index);
}

std::int64_t EnumUtil::RandomFlag(const Base::Reflection::Type* enumType, std::int64_t mask) {
  std::vector<std::int64_t> candidates;
  for (std::int64_t declared : DeclaredValues(enumType)) {
    // A declared zero shares no bit with any mask, so it is never a candidate.
    if ((declared & mask) != 0) candidates.push_back(declared);
  }
  return Collections::ArrayExt::Random(candidates);
}

std::int32_t EnumUtil::CountBits(std::int64_t value) {
  return std::popcount(static_cast<std::uint64_t>(value));
}

std::int64_t EnumUtil::ParseFlagged(const Base::Reflection::Type* enumType, std::string_view text) {
  // Both separators reach the parser as commas, so "A|B" and "A,B" read alike.
  return Base::ParseEnum(enumType, Base::Text::Replace(text, "|", ","), /*ignoreCase=*/true);
}

bool EnumUtil::TryParseNames(const Base::Reflection::Type* enumType, std::string_view text,
                             std::int64_t& bits) {
  bits = 0;
  if (enumType == nullptr || !enumType->IsEnum()) return false;
  const std::vector<Base::Reflection::EnumValue>& declared = enumType->EnumValues();
  for (const std::string& piece : Base::Text::Split(text, U',')) {
    const auto named = std::find_if(declared.begin(), declared.end(),
                                    [&piece](const auto& value) { return value.name == piece; });
    if (named == declared.end()) {
      // Drops what earlier names added: "A,X" with X unknown gives 0, not A.
      bits = 0;
      return false;
    }
    bits |= named->value;
  }
  return true;
}

bool EnumUtil::IsBitFlaggedEnum(const Base::Reflection::Type* enumType) {
  if (enumType == nullptr || !enumType->IsEnum()) return false;
  return enumType->IsFlagsEnum() ||
         enumType->GetAttribute<Base::Reflection::FlagsAttribute>(/*inherit=*/false) != nullptr;
}

bool EnumUtil::IsZero(const Base::Any& enumValue) {
  // Must precede the use of Ops(), which the next test dereferences.
  if (!enumValue.HasValue()) throw Base::ArgumentNullException("enumValue");
  const Base::detail::ValueOps* ops = enumValue.Ops();
  if (ops->shape != Base::detail::ValueShape::Enum || ops->toInteger == nullptr) {
    throw Base::ArgumentException("The value is not an enumeration value.", "enumValue");
  }
  return ops->toInteger(enumValue.Data()) == 0;
}

}  // namespace Quarn
