/*
 * Converts between enum values, carried as 64-bit integers, and their text, using the names a Type
 * lists. Both directions first reduce the underlying type to a width and a signedness, and compare
 * values as bit patterns cut to that width, so a negative value matches however it was widened.
 * Formatting picks a style from the format letter and falls back to the number when names do not
 * cover the value. Parsing runs through one function that reports an error code, which ParseEnum
 * turns into exceptions and TryParseEnum into false.
 */
#include "base/reflection/Enum.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <vector>

#include "base/Errors.h"
#include "base/detail/Ascii.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"

namespace Base {

namespace {

using Reflection::EnumValue;
using Reflection::Type;

// The underlying type's width and signedness.
struct Underlying {
  int bytes = 8;
  bool isSigned = true;
  const char* name = "Int64";
};

// A null type, a type without an underlying type and an underlying type not in the table all yield
// the defaults, a signed 64-bit integer, so callers need no null check.
Underlying UnderlyingOf(const Type* type) {
  const Type* underlying = type != nullptr ? type->EnumUnderlyingType() : nullptr;
  if (underlying == nullptr) return {};
  static const struct {
    const char* fullName;
    Underlying info;
  } kTable[] = {
      {"System.SByte", {1, true, "SByte"}}, {"System.Byte", {1, false, "Byte"}},
      {"System.Int16", {2, true, "Int16"}}, {"System.UInt16", {2, false, "UInt16"}},
      {"System.Int32", {4, true, "Int32"}}, {"System.UInt32", {4, false, "UInt32"}},
      {"System.Int64", {8, true, "Int64"}}, {"System.UInt64", {8, false, "UInt64"}},
      {"System.Char", {1, false, "Char"}},  {"System.Boolean", {1, false, "Boolean"}},
  };
  for (const auto& row : kTable) {
    if (underlying->FullName() == row.fullName) return row.info;
  }
  return {};
}

std::uint64_t Mask(const Underlying& u) {
  // Shifting a 64-bit value by 64 is undefined, so the full width is handled apart. One byte gives
  // (1 << 8) - 1 = 0xFF.
  return u.bytes >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * u.bytes)) - 1;
}

std::uint64_t Bits(std::int64_t value, const Underlying& u) {
  return static_cast<std::uint64_t>(value) & Mask(u);
}

// The value as the underlying type holds it, widened to 64 bits.
std::int64_t FromBits(std::uint64_t bits, const Underlying& u) {
  bits &= Mask(u);
  // Sign extension: for one signed byte, 0xFF has bit 7 set, so the upper 56 bits are filled and
  // the result is -1. An unsigned 0xFF stays 255.
  if (u.isSigned && u.bytes < 8 && (bits >> (8 * u.bytes - 1)) != 0) bits |= ~Mask(u);
  return static_cast<std::int64_t>(bits);
}

std::string Decimal(std::int64_t value, const Underlying& u) {
  if (u.isSigned) return std::to_string(FromBits(Bits(value, u), u));
  return std::to_string(Bits(value, u));
}

std::string Hex(std::int64_t value, const Underlying& u) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::uint64_t bits = Bits(value, u);
  std::string text(static_cast<std::size_t>(2 * u.bytes), '0');
  // Fills from the last digit backwards, four bits at a time, leaving leading zeros in place: 26
  // in four bytes becomes "0000001A".
  for (std::size_t i = text.size(); i-- > 0; bits >>= 4) text[i] = kDigits[bits & 0xF];
  return text;
}

// Needs a non-null type and bits already masked to the width of u. When several names share a
// value, the first one listed wins.
const EnumValue* NameOf(const Type* type, std::uint64_t bits, const Underlying& u) {
  for (const EnumValue& v : type->EnumValues()) {
    if (Bits(v.value, u) == bits) return &v;
  }
  return nullptr;
}

// Takes names greedily. With A=1, B=2, AB=3 and C=4, the value 7 takes C (rest 3), then AB (rest
// 0), and gives "AB, C".
std::string FlagsText(const Type* type, std::int64_t value, const Underlying& u) {
  const std::uint64_t bits = Bits(value, u);
  if (const EnumValue* exact = NameOf(type, bits, u)) return exact->name;
  if (bits == 0) return "0";
  // Largest values first, so that combined names win over their parts.
  std::vector<const EnumValue*> values;
  for (const EnumValue& v : type->EnumValues()) {
    // A zero value would pass the (rest & flag) == flag test for any number and add its name to
    // every list.
    if (Bits(v.value, u) != 0) values.push_back(&v);
  }
  std::stable_sort(values.begin(), values.end(), [&](const EnumValue* a, const EnumValue* b) {
    return Bits(a->value, u) > Bits(b->value, u);
  });
  std::uint64_t rest = bits;
  std::vector<const EnumValue*> used;
  for (const EnumValue* v : values) {
    const std::uint64_t flag = Bits(v->value, u);
    if ((rest & flag) == flag) {
      rest &= ~flag;
      used.push_back(v);
      if (rest == 0) break;
    }
  }
  // Bits that no name covers discard the names found so far: with only A=1 and B=2, the value 9
  // gives "9", not "A".
  if (rest != 0) return Decimal(value, u);
  std::string text;
  for (auto it = used.rbegin(); it != used.rend(); ++it) {
    if (!text.empty()) text += ", ";
    text += (*it)->name;
  }
  return text;
}

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool NamesEqual(std::string_view a, std::string_view b, bool ignoreCase) {
  return ignoreCase ? Base::detail::EqualsIgnoreCaseAscii(a, b) : a == b;
}

enum class ParseError { None, Empty, NotFound, Overflow };

// Writes result only when it returns None. A number needs no registered type; with a null type it
// is checked against the signed 64-bit range.
ParseError Parse(const Type* type, std::string_view text, bool ignoreCase, std::int64_t& result) {
  const Underlying u = UnderlyingOf(type);
  std::string_view trimmed = Trim(text);
  if (trimmed.empty()) return ParseError::Empty;

  const char first = trimmed.front();
  if (std::isdigit(static_cast<unsigned char>(first)) || first == '-' || first == '+') {
    const bool negative = first == '-';
    std::string_view digits = first == '-' || first == '+' ? trimmed.substr(1) : trimmed;
    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    const bool whole = !digits.empty() && end == digits.data() + digits.size();
    // On overflow from_chars still moves end past all the digits, so an oversized number is told
    // apart from text that merely starts with digits.
    if (whole && ec == std::errc::result_out_of_range) return ParseError::Overflow;
    if (whole && ec == std::errc()) {
      if (negative && magnitude != 0) {
        // The negative range reaches one further than the positive: for a signed byte the limit is
        // 127 + 1, so "-128" passes and "-129" overflows. "-0" skips this branch and is accepted
        // for unsigned types too.
        if (!u.isSigned || magnitude > (Mask(u) >> 1) + 1) return ParseError::Overflow;
        // Negating in unsigned arithmetic keeps the lowest 64-bit value, whose magnitude has no
        // positive signed counterpart, free of signed overflow.
        result = static_cast<std::int64_t>(~magnitude + 1);
      } else {
        if (magnitude > (u.isSigned ? Mask(u) >> 1 : Mask(u))) return ParseError::Overflow;
        result = static_cast<std::int64_t>(magnitude);
      }
      return ParseError::None;
    }
    // Not a number: read as names (and fail as the runtime does).
  }

  if (type == nullptr || !type->IsEnum()) return ParseError::NotFound;
  std::uint64_t bits = 0;
  std::size_t start = 0;
  // The bound includes the end of the text, so "A," gets a second round with an empty name instead
  // of silently passing as "A".
  while (start <= trimmed.size()) {
    std::size_t comma = trimmed.find(',', start);
    if (comma == std::string_view::npos) comma = trimmed.size();
    std::string_view name = Trim(trimmed.substr(start, comma - start));
    const EnumValue* match = nullptr;
    for (const EnumValue& v : type->EnumValues()) {
      if (NamesEqual(v.name, name, ignoreCase)) {
        match = &v;
        break;
      }
    }
    if (match == nullptr) return ParseError::NotFound;
    bits |= Bits(match->value, u);
    start = comma + 1;
  }
  // Restores the sign after combining: in a signed byte, -128 and 1 combine to 0x81, which becomes
  // -127.
  result = FromBits(bits, u);
  return ParseError::None;
}

const Type* Lookup(std::type_index type) { return Reflection::Registry::Global().FindType(type); }

}  // namespace

std::string FormatEnum(const Type* type, std::int64_t value, std::string_view format) {
  char kind = 'G';
  if (format.size() == 1) {
    kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
  } else if (!format.empty()) {
    // A format longer than one character, such as "D2", is given a kind that the check below
    // rejects.
    kind = '?';
  }
  if (kind != 'G' && kind != 'F' && kind != 'D' && kind != 'X') {
    throw FormatException(
        "Format string can be only \"G\", \"g\", \"X\", \"x\", \"F\", \"f\", \"D\" or \"d\".");
  }
  const bool known = type != nullptr && type->IsEnum() && type->EnumUnderlyingType() != nullptr;
  // An unknown type is formatted as a signed 64-bit integer, so "X" then gives 16 digits.
  const Underlying u = UnderlyingOf(known ? type : nullptr);
  if (kind == 'D') return Decimal(value, u);
  if (kind == 'X') return Hex(value, u);
  if (!known) return Decimal(value, u);
  if (kind == 'F' || type->IsFlagsEnum()) return FlagsText(type, value, u);
  if (const EnumValue* exact = NameOf(type, Bits(value, u), u)) return exact->name;
  return Decimal(value, u);
}

std::string FormatEnum(std::type_index type, std::int64_t value, std::string_view format) {
  return FormatEnum(Lookup(type), value, format);
}

// Parses into a local, so the caller's result stays untouched on failure.
bool TryParseEnum(const Type* type, std::string_view text, bool ignoreCase, std::int64_t& result) {
  std::int64_t parsed = 0;
  if (Parse(type, text, ignoreCase, parsed) != ParseError::None) return false;
  result = parsed;
  return true;
}

std::int64_t ParseEnum(const Type* type, std::string_view text, bool ignoreCase) {
  std::int64_t result = 0;
  switch (Parse(type, text, ignoreCase, result)) {
    case ParseError::None:
      return result;
    case ParseError::Empty:
      throw ArgumentException("Must specify valid information for parsing in the string.", "value");
    case ParseError::Overflow: {
      const Underlying u = UnderlyingOf(type);
      const std::string name = u.name;
      const bool vowel = name == "Int16" || name == "Int32" || name == "Int64" || name == "SByte";
      throw OverflowException("Value was either too large or too small for " +
                              std::string(vowel ? "an " : "a ") + name + ".");
    }
    case ParseError::NotFound:
      break;
  }
  // Quotes the text as passed in, with its surrounding blanks.
  throw ArgumentException("Requested value '" + std::string(text) + "' was not found.");
}

std::int64_t ParseEnum(std::type_index type, std::string_view text, bool ignoreCase) {
  return ParseEnum(Lookup(type), text, ignoreCase);
}

}  // namespace Base
