#pragma once
// Text to numbers and booleans, as the runtime's Parse/TryParse read them: a NumberStyles set
// says which parts may appear (white space, signs, parentheses, decimal point, group
// separators, exponent, currency symbol, hex digits) and a culture gives the symbols (invariant
// by default). ParseX throws FormatException for malformed text and OverflowException for a
// value outside the type; TryParseX returns false instead and sets the result to 0. Floating
// point never overflows: out-of-range text gives ±infinity or ±0.
//
// For every type X below there are:
//   T ParseX(std::string_view text, NumberStyles styles = <default>,
//            const CultureInfo& culture = CultureInfo::InvariantCulture());
//   T ParseX(std::string_view text, const CultureInfo& culture);
//   bool TryParseX(std::string_view text, T& result);
//   bool TryParseX(std::string_view text, const CultureInfo& culture, T& result);
//   bool TryParseX(std::string_view text, NumberStyles styles, const CultureInfo& culture,
//                  T& result);
// The default styles are Integer for integers and Float | AllowThousands for Double and Float,
// so the invariant culture reads "1,5" as 15 and ru-RU reads it as 1.5. Styles with undefined
// bits, AllowHexSpecifier mixed with anything but white space, or AllowHexSpecifier for
// floating point are a programming error: ArgumentException, from TryParseX too.

#include <cstdint>
#include <string_view>

#include "base/CultureInfo.h"

namespace Base {

enum class NumberStyles : std::uint32_t {
  None = 0,
  AllowLeadingWhite = 0x001,
  AllowTrailingWhite = 0x002,
  AllowLeadingSign = 0x004,
  AllowTrailingSign = 0x008,
  AllowParentheses = 0x010,
  AllowDecimalPoint = 0x020,
  AllowThousands = 0x040,
  AllowExponent = 0x080,
  AllowCurrencySymbol = 0x100,
  AllowHexSpecifier = 0x200,

  Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
  HexNumber = AllowLeadingWhite | AllowTrailingWhite | AllowHexSpecifier,
  Number = Integer | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
  Float = Integer | AllowDecimalPoint | AllowExponent,
  Any = Number | AllowParentheses | AllowExponent | AllowCurrencySymbol,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
  return static_cast<NumberStyles>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr NumberStyles operator&(NumberStyles a, NumberStyles b) {
  return static_cast<NumberStyles>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr NumberStyles operator^(NumberStyles a, NumberStyles b) {
  return static_cast<NumberStyles>(static_cast<std::uint32_t>(a) ^ static_cast<std::uint32_t>(b));
}
constexpr NumberStyles operator~(NumberStyles a) {
  return static_cast<NumberStyles>(~static_cast<std::uint32_t>(a));
}
constexpr NumberStyles& operator|=(NumberStyles& a, NumberStyles b) { return a = a | b; }
constexpr NumberStyles& operator&=(NumberStyles& a, NumberStyles b) { return a = a & b; }
constexpr NumberStyles& operator^=(NumberStyles& a, NumberStyles b) { return a = a ^ b; }

#define FUNVALE_DECLARE_PARSE(Name, Type, DefaultStyles)                                      \
  Type Parse##Name(std::string_view text, NumberStyles styles = DefaultStyles,                \
                   const CultureInfo& culture = CultureInfo::InvariantCulture());             \
  Type Parse##Name(std::string_view text, const CultureInfo& culture);                        \
  bool TryParse##Name(std::string_view text, Type& result);                                   \
  bool TryParse##Name(std::string_view text, const CultureInfo& culture, Type& result);       \
  bool TryParse##Name(std::string_view text, NumberStyles styles, const CultureInfo& culture, \
                      Type& result);

FUNVALE_DECLARE_PARSE(Int32, std::int32_t, NumberStyles::Integer)
FUNVALE_DECLARE_PARSE(Int64, std::int64_t, NumberStyles::Integer)
FUNVALE_DECLARE_PARSE(UInt32, std::uint32_t, NumberStyles::Integer)
FUNVALE_DECLARE_PARSE(UInt64, std::uint64_t, NumberStyles::Integer)
FUNVALE_DECLARE_PARSE(Int16, std::int16_t, NumberStyles::Integer)
FUNVALE_DECLARE_PARSE(UInt16, std::uint16_t, NumberStyles::Integer)
FUNVALE_DECLARE_PARSE(Byte, std::uint8_t, NumberStyles::Integer)
FUNVALE_DECLARE_PARSE(SByte, std::int8_t, NumberStyles::Integer)
FUNVALE_DECLARE_PARSE(Double, double, NumberStyles::Float | NumberStyles::AllowThousands)
FUNVALE_DECLARE_PARSE(Float, float, NumberStyles::Float | NumberStyles::AllowThousands)

#undef FUNVALE_DECLARE_PARSE

// "True" or "False" in any letter case, with white space around. Anything else:
// FormatException("String 'x' was not recognized as a valid Boolean.").
bool ParseBool(std::string_view text);
bool TryParseBool(std::string_view text, bool& result);

}  // namespace Base
