#pragma once
// Enumerations by their declared values: stepping with wrap-around, a random declared flag out of
// a mask, set-bit counts, the "A|B" and "A,B" text forms, and whether an enumeration is a flag
// set. The declared names and values come from the type registry
// (ModuleBuilder::Enum<E>(…).Value(…), `.Flags()` for a flag set); an enumeration nobody
// registered has no declared values.
//
// Declared-value order: ascending by the value read as an unsigned 64-bit integer, so the
// negative values of a signed enumeration come after all the others; a value declared under
// several names is listed once per name. Bit operations read a value as a signed 64-bit integer
// (signed values widened with their sign); unsigned 64-bit values above the signed range are
// outside their domain.

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/reflection/TypeOf.h"

namespace Base {
class Any;
}
namespace Base::Reflection {
class Type;
}

namespace Quarn {

template <class T>
concept Enumeration = std::is_enum_v<T>;

struct EnumUtil {
  // The declared value `value` places after `enumValue` in declared-value order, wrapping from
  // the last to the first; an undeclared `enumValue` counts as standing just before the first.
  // An enumeration without declared values is a Base::ArgumentException.
  template <Enumeration T>
  static T AddWithCycling(T enumValue, std::int32_t value = 1);

  // A declared value sharing at least one set bit with `enumValue`, drawn uniformly from the
  // engine's random generator (main thread); the zero value when none does (no draw then).
  template <Enumeration T>
  static T GetRandomFlag(T enumValue);

  // The one bits of the value read as a signed 64-bit integer (a 32-bit -1 counts 64).
  template <Enumeration T>
  static std::int32_t CountSetFlags(T enumValue) {
    return CountBits(Read(enumValue));
  }

  // Names joined by "|" (or ","), letter case ignored, blanks around names allowed, or an
  // integer: the or of the named values. An unknown name or empty text is a
  // Base::ArgumentException, a number out of range a Base::OverflowException.
  template <Enumeration T>
  static T ReadEnumFlagged(std::string_view text) {
    return Make<T>(ParseFlagged(Base::Reflection::TypeOf<T>(), text));
  }

  // One declared name, or several joined by "," with nothing else between them (letter case
  // significant, no blanks, no numbers): true and the or of the named values. Otherwise false
  // and the zero value.
  template <Enumeration T>
  static bool TryParse(std::string_view valueToParse, T& returnValue) {
    std::int64_t bits = 0;
    const bool parsed = TryParseNames(Base::Reflection::TypeOf<T>(), valueToParse, bits);
    returnValue = Make<T>(parsed ? bits : 0);
    return parsed;
  }

  // Whether the enumeration type itself is declared as a flag set (false for null and for types
  // that are not enumerations).
  static bool IsBitFlaggedEnum(const Base::Reflection::Type* enumType);

  template <Enumeration T>
  static bool IsZero(T enumValue) {
    return Read(enumValue) == 0;
  }
  // A boxed value of any enumeration; none is a Base::ArgumentNullException, a value that is not
  // an enumeration a Base::ArgumentException.
  static bool IsZero(const Base::Any& enumValue);

  // The declared values of an enumeration type in declared-value order, one per name.
  static std::vector<std::int64_t> DeclaredValues(const Base::Reflection::Type* enumType);

 private:
  template <Enumeration T>
  static std::int64_t Read(T value) {
    return static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(value));
  }
  template <Enumeration T>
  static T Make(std::int64_t value) {
    return static_cast<T>(static_cast<std::underlying_type_t<T>>(value));
  }
  static std::int32_t CountBits(std::int64_t value);
  // The declared values sharing a bit with `mask`, one picked with ArrayExt::Random; 0 for none.
  static std::int64_t RandomFlag(const Base::Reflection::Type* enumType, std::int64_t mask);
  static std::size_t CycledIndex(const std::vector<std::int64_t>& values, std::int64_t current,
                                 std::int32_t steps, const Base::Reflection::Type* enumType);
  static std::int64_t ParseFlagged(const Base::Reflection::Type* enumType, std::string_view text);
  static bool TryParseNames(const Base::Reflection::Type* enumType, std::string_view text,
                            std::int64_t& bits);
};

// ---- implementation -------------------------------------------------------------------------

template <Enumeration T>
T EnumUtil::AddWithCycling(T enumValue, std::int32_t value) {
  const Base::Reflection::Type* type = Base::Reflection::TypeOf<T>();
  const std::vector<std::int64_t> values = DeclaredValues(type);
  return Make<T>(values[CycledIndex(values, Read(enumValue), value, type)]);
}

template <Enumeration T>
T EnumUtil::GetRandomFlag(T enumValue) {
  return Make<T>(RandomFlag(Base::Reflection::TypeOf<T>(), Read(enumValue)));
}

}  // namespace Quarn
