#include "base/detail/FloatDigits.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Base::detail {

namespace {

void TrimTrailingZeros(NumberBuffer& number) {
  const std::size_t end = number.Digits.find_last_not_of('0');
  number.Digits.resize(end == std::string::npos ? 0 : end + 1);
}

// Fills the buffer from std::to_chars scientific text such as "1.2345e+02" or "5e-324".
void FromScientific(const char* first, const char* last, NumberBuffer& number) {
  const char* p = std::find(first, last, 'e');
  const char* point = std::find(first, p, '.');
  number.Digits.assign(first, point);
  if (point != p) number.Digits.append(point + 1, p);
  int exponent = 0;
  if (p != last) std::from_chars(p + (p[1] == '+' ? 2 : 1), last, exponent);
  number.Scale = exponent + 1;
  TrimTrailingZeros(number);
}

// The shortest round-trip digits of the value's own type.
template <class T>
void Shortest(T value, NumberBuffer& number) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value),
                              std::chars_format::scientific);
  FromScientific(buffer, result.ptr, number);
}

}  // namespace

void ShortestDigits(double value, NumberBuffer& number) { Shortest(value, number); }

void ShortestDigits(float value, NumberBuffer& number) { Shortest(value, number); }

void ExactDigits(double value, NumberBuffer& number) {
  // value = mantissa * 2^exponent with an odd mantissa needs exactly -exponent fraction digits.
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = -1074;
  if (biased != 0) {
    mantissa |= std::uint64_t{1} << 52;
    exponent = biased - 1075;
  }
  exponent += std::countr_zero(mantissa);
  const int fractionDigits = exponent < 0 ? -exponent : 0;

  // At most 309 integer digits (no fraction then), or 16 integer digits and 1074 fraction digits.
  char buffer[1200];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value),
                              std::chars_format::fixed, fractionDigits);
  const char* first = buffer;
  const char* last = result.ptr;
  const char* point = std::find(first, last, '.');
  if (point - first == 1 && *first == '0') {
    // Below one: the digits start at the first non-zero fraction digit.
    const char* lead = std::find_if(point + 1, last, [](char c) { return c != '0'; });
    number.Digits.assign(lead, last);
    number.Scale = -static_cast<int>(lead - (point + 1));
  } else {
    number.Digits.assign(first, point);
    if (point != last) number.Digits.append(point + 1, last);
    number.Scale = static_cast<int>(point - first);
  }
  TrimTrailingZeros(number);
}

}  // namespace Base::detail
