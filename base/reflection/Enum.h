#pragma once
// Enumeration names: formatting (FormatEnum, declared in base/Format.h) and parsing of the names
// registered with the reflection core, as the runtime's Enum.ToString and Enum.Parse do.
//   Format "G" (default): the value's name; for a flags enum a ", "-separated list of names in
//     ascending value order ("A, B"), 0 giving the zero value's name or "0"; a value without a
//     name (or not made of named flags) gives its number.
//   "F": the flags style even without the flags attribute. "D": the number. "X": hexadecimal,
//     as many digits as the underlying type has (8 for int-sized enums), upper case.
//   Another format is a FormatException. An enum nobody registered gives its number.
// Parsing accepts a name, a comma-separated list of names (or'ed together), or a number
// (decimal, optionally signed); blanks around the parts are ignored. Unknown names are an
// ArgumentException "Requested value 'x' was not found.", empty text an ArgumentException, a
// number outside the underlying type an OverflowException.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "base/Format.h"

namespace Base {

namespace Reflection {
class Type;
}

std::string FormatEnum(const Reflection::Type* type, std::int64_t value,
                       std::string_view format = {});

std::int64_t ParseEnum(const Reflection::Type* type, std::string_view text,
                       bool ignoreCase = false);
std::int64_t ParseEnum(std::type_index type, std::string_view text, bool ignoreCase = false);
bool TryParseEnum(const Reflection::Type* type, std::string_view text, bool ignoreCase,
                  std::int64_t& result);

template <class E>
E ParseEnum(std::string_view text, bool ignoreCase = false) {
  static_assert(std::is_enum_v<E>, "an enumeration");
  return static_cast<E>(static_cast<std::underlying_type_t<E>>(
      ParseEnum(std::type_index(typeid(E)), text, ignoreCase)));
}

}  // namespace Base
