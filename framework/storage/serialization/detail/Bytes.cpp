/*
 * Raises the errors for failed bounds checks and converts between UTF-8 text and the UTF-16 units
 * kept in stored bytes.
 */
#include "framework/storage/serialization/detail/Bytes.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Text.h"

namespace Quarn::Serialization::detail {

void ThrowTruncated(std::int64_t position, std::int64_t needed, std::size_t size) {
  // A start outside the data gets its own message; a start equal to the size still counts as
  // inside, with 0 bytes remaining.
  if (position < 0 || position > static_cast<std::int64_t>(size)) {
    throw Base::FormatException(
        Base::Format("Read position {0} is outside the data ({1} bytes).", position, size));
  }
  throw Base::FormatException(
      Base::Format("The data ends early: {0} bytes needed at position {1}, {2} remain.", needed,
                   position, static_cast<std::int64_t>(size) - position));
}

void ThrowNoRoom(std::int64_t position, std::int64_t needed, std::size_t size) {
  throw Base::IndexOutOfRangeException(Base::Format(
      "No room to write {0} bytes at position {1} of a {2}-byte buffer.", needed, position, size));
}

std::u16string ShortStringUnits(std::string_view text) {
  std::u16string units = Base::Text::ToUtf16(text);
  if (units.size() > kMaxShortStringUnits) {
    std::size_t keep = kMaxShortStringUnits;
    // If unit 32766 is the first half of a pair, cutting there would split it, so 32765 units
    // stay.
    const char16_t last = units[keep - 1];
    if (last >= 0xD800 && last <= 0xDBFF) --keep;  // keep the pair whole: drop its first half
    units.resize(keep);
  }
  return units;
}

std::string DecodeUtf16Le(const std::uint8_t* bytes, std::size_t count) {
  std::u16string units;
  units.reserve(count / 2 + 1);
  // Takes whole byte pairs: with count 5, i is 0 and then 2, and the fifth byte becomes U+FFFD
  // below.
  for (std::size_t i = 0; i + 1 < count; i += 2)
    units.push_back(static_cast<char16_t>(Get16(bytes + i)));
  if (count % 2 != 0) units.push_back(u'\uFFFD');
  return Base::Text::FromUtf16(units);
}

}  // namespace Quarn::Serialization::detail
