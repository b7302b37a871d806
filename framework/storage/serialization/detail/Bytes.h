#pragma once
// Little-endian byte access and the checks every stored-bytes reader and writer makes. Readers of
// outside data raise Base::FormatException for a buffer that ends early; writers raise
// Base::IndexOutOfRangeException when the caller gave too little room.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Quarn::Serialization::detail {

// The longest text, in UTF-16 units, that a 16-bit byte-count prefix can describe.
inline constexpr std::size_t kMaxShortStringUnits = 32766;

[[noreturn]] void ThrowTruncated(std::int64_t position, std::int64_t needed, std::size_t size);
[[noreturn]] void ThrowNoRoom(std::int64_t position, std::int64_t needed, std::size_t size);

// The position as an index into a buffer of `size` bytes that has `needed` bytes from it.
inline std::size_t CheckRead(std::int32_t position, std::int64_t needed, std::size_t size) {
  if (position < 0 || needed < 0 ||
      static_cast<std::uint64_t>(position) + static_cast<std::uint64_t>(needed) > size) {
    ThrowTruncated(position, needed, size);
  }
  return static_cast<std::size_t>(position);
}
inline std::size_t CheckWrite(std::int32_t position, std::int64_t needed, std::size_t size) {
  if (position < 0 || needed < 0 ||
      static_cast<std::uint64_t>(position) + static_cast<std::uint64_t>(needed) > size) {
    ThrowNoRoom(position, needed, size);
  }
  return static_cast<std::size_t>(position);
}

inline void Put16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void Put32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void Put64(std::uint8_t* p, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline std::uint16_t Get16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t Get32(const std::uint8_t* p) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}
inline std::uint64_t Get64(const std::uint8_t* p) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}
inline std::uint32_t FloatBits(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}
inline float BitsToFloat(std::uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The UTF-16 units a short string stores: at most kMaxShortStringUnits, never ending inside a
// surrogate pair (half a pair would come back as U+FFFD).
std::u16string ShortStringUnits(std::string_view text);
// UTF-16LE bytes to UTF-8; a lone surrogate or an odd last byte becomes U+FFFD.
std::string DecodeUtf16Le(const std::uint8_t* bytes, std::size_t count);

}  // namespace Quarn::Serialization::detail
