/*
 * Turns configuration text into ranges and back, and draws random values from them. Both TryParse
 * families end in one template that differs only in the number parser handed to it. The overloads
 * without a separator try '|' first, so "-3|-1" is read with its signs before '-' is ever taken as
 * a separator.
 */
#include "framework/math/RangeFloat.h"

#include <vector>

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "framework/math/MathUtil.h"
#include "platform/engine/Random.h"

namespace Quarn {

namespace {

const Base::CultureInfo& Invariant() { return Base::CultureInfo::InvariantCulture(); }

// The shared rule of both ranges' TryParse, over the number parser `parse`.
template <class Range, class Parse>
bool TryParseRange(std::string_view text, Range& range, char splitChar, Parse parse) {
  // Clearing first means a failed attempt at '|' leaves nothing behind for the attempt at '-'.
  range = Range();
  // Going through unsigned char keeps a separator above 127 from sign-extending into a huge code
  // point.
  const std::vector<std::string> parts =
      Base::Text::Split(text, static_cast<char32_t>(static_cast<unsigned char>(splitChar)));
  // Parts after the second are ignored: "1|2|3" gives 1 and 2.
  if (parts.size() >= 2) {
    if (!parse(parts[0], range.Min)) return false;
    return parse(parts[1], range.Max);
  }
  if (!parse(parts[0], range.Min)) return false;
  range.Max = range.Min;
  return true;
}

bool ParseFloatPart(const std::string& text, float& value) {
  return Base::TryParseFloat(text, Invariant(), value);
}

bool ParseIntPart(const std::string& text, std::int32_t& value) {
  return Base::TryParseInt32(text, Invariant(), value);
}

}  // namespace

float RangeFloat::Random() const { return Platform::Random::Range(Min, Max); }

std::string RangeFloat::ToString() const {
  return Base::FormatNumber(Min) + "|" + Base::FormatNumber(Max);
}

bool RangeFloat::TryParse(std::string_view text, RangeFloat& range) {
  return TryParse(text, range, '|') || TryParse(text, range, '-');
}

bool RangeFloat::TryParse(std::string_view text, RangeFloat& range, char splitChar) {
  return TryParseRange(text, range, splitChar, ParseFloatPart);
}

float RangeInt::GetNormalized(std::int32_t value) const {
  // Widening to 64 bits keeps the differences from overflowing, as with Min -2000000000 and Max
  // 2000000000. Equal bounds divide by zero in floating point, giving NaN or an infinity.
  return static_cast<float>(static_cast<std::int64_t>(value) - Min) /
         static_cast<float>(static_cast<std::int64_t>(Max) - Min);
}

std::int32_t RangeInt::Random() const {
  // The engine's integer range excludes its end, so 1 to 3 is passed as 1 and 4. Adding in
  // unsigned avoids undefined signed overflow.
  const auto end = static_cast<std::int32_t>(static_cast<std::uint32_t>(Max) + 1u);
  return Platform::Random::Range(Min, end);
}

bool RangeInt::TryParse(std::string_view text, RangeInt& range) {
  return TryParse(text, range, '|') || TryParse(text, range, '-');
}

bool RangeInt::TryParse(std::string_view text, RangeInt& range, char splitChar) {
  return TryParseRange(text, range, splitChar, ParseIntPart);
}

std::string SpanInt::ToString() const {
  return Base::FormatNumber(Start) + "|" + Base::FormatNumber(Length);
}

SpanInt SpanInt::Parse(std::string_view text) {
  const std::vector<std::string> parts = Base::Text::Split(text, MathUtil::ValueSplitter);
  SpanInt span;
  // Integers beyond 2^24 may round when stored as float: 16777217 becomes 16777216.
  span.Start = static_cast<float>(Base::ParseInt32(parts[0], Invariant()));
  span.Length =
      parts.size() > 1 ? static_cast<float>(Base::ParseInt32(parts[1], Invariant())) : span.Start;
  return span;
}

}  // namespace Quarn
