#pragma once
// Ranges read from configuration text: RangeFloat and RangeInt ("1|3", "4", or "1-3"), and
// SpanInt (a start and a length read from integer text). Numbers are read and written in the
// invariant culture, so authored "1.5|2" means the same on every device.

#include <cstdint>
#include <string>
#include <string_view>

namespace Quarn {

class RangeFloat {
 public:
  float Min = 0.0f;
  float Max = 0.0f;

  RangeFloat() = default;
  explicit RangeFloat(float value) : Min(value), Max(value) {}
  RangeFloat(float min, float max) : Min(min), Max(max) {}

  float Delta() const { return Max - Min; }
  // (value - Min) / (Max - Min), not clamped.
  float GetCoef(float value) const { return (value - Min) / (Max - Min); }
  bool InRange(float value) const { return Min <= value && value <= Max; }
  // The engine's float random range [Min, Max], both ends included.
  float Random() const;

  // "Min|Max".
  std::string ToString() const;
  // First split at '|', then, when that fails, at '-'.
  static bool TryParse(std::string_view text, RangeFloat& range);
  // range = (0, 0); two or more parts give Min and Max from parts 0 and 1 (true only when both
  // parse; Min may already be set when Max fails); one part gives Min = Max = that number.
  static bool TryParse(std::string_view text, RangeFloat& range, char splitChar);

  friend bool operator==(const RangeFloat&, const RangeFloat&) = default;
};

class RangeInt {
 public:
  std::int32_t Min = 0;
  std::int32_t Max = 0;

  RangeInt() = default;
  explicit RangeInt(std::int32_t value) : Min(value), Max(value) {}
  RangeInt(std::int32_t min, std::int32_t max) : Min(min), Max(max) {}

  std::int32_t Length() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Max) -
                                     static_cast<std::uint32_t>(Min));
  }
  // (value - Min) / (Max - Min) in single precision.
  float GetNormalized(std::int32_t value) const;
  // The engine's integer random range [Min, Max + 1): both ends included.
  std::int32_t Random() const;

  static bool TryParse(std::string_view text, RangeInt& range);
  static bool TryParse(std::string_view text, RangeInt& range, char splitChar);

  friend bool operator==(const RangeInt&, const RangeInt&) = default;
};

class SpanInt {
 public:
  float Start = 0.0f;
  float Length = 0.0f;

  SpanInt() = default;
  SpanInt(float start, float length) : Start(start), Length(length) {}

  // "start|length".
  std::string ToString() const;
  // Start from part 0 as a 32-bit integer, Length from part 1 or Start when there is one part;
  // malformed text raises Base::FormatException or Base::OverflowException.
  static SpanInt Parse(std::string_view text);

  friend bool operator==(const SpanInt&, const SpanInt&) = default;
};

}  // namespace Quarn
