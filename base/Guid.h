#pragma once
// A 128-bit globally unique identifier with the runtime's text forms and byte layout.
//
// Text forms (ToString, ParseExact): "D" 00112233-4455-6677-8899-aabbccddeeff (the default),
// "N" 00112233445566778899aabbccddeeff, "B" {…D…}, "P" (…D…),
// "X" {0x00112233,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}}. Hex digits are
// written in lower case and read in either case.
//
// Byte layout (constructor, ToByteArray): the first three groups as little-endian int32, int16,
// int16, then the last eight bytes in text order, so the text above is the bytes
// 33 22 11 00 55 44 77 66 88 99 aa bb cc dd ee ff.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

class CultureInfo;

class Guid {
 public:
  // A random version 4 (variant 1) identifier from the system's secure random source.
  static Guid NewGuid();
  // All zero; also what a default-constructed Guid is.
  static Guid Empty() { return Guid(); }

  // Any of the five text forms, with white space around it. Bad text throws FormatException.
  static Guid Parse(std::string_view text);
  static bool TryParse(std::string_view text, Guid& result);
  // Only the form named by format ("D", "N", "B", "P" or "X", either case); another format
  // throws FormatException.
  static Guid ParseExact(std::string_view text, std::string_view format);
  static bool TryParseExact(std::string_view text, std::string_view format, Guid& result);

  Guid() = default;
  // Exactly 16 bytes in the layout above, else ArgumentException.
  explicit Guid(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> ToByteArray() const;

  // "D"; an empty format is "D"; another format throws FormatException.
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  // The composite-format hook; the culture does not matter.
  std::string ToString(std::string_view format, const CultureInfo& culture) const;

  // Ordered as the runtime orders Guids, which is the order of their "D" texts.
  friend bool operator==(const Guid&, const Guid&) = default;
  friend std::strong_ordering operator<=>(const Guid&, const Guid&) = default;

  std::size_t Hash() const noexcept;

 private:
  std::array<std::uint8_t, 16> bytes_{};  // in text order
};

}  // namespace Base

template <>
struct std::hash<Base::Guid> {
  std::size_t operator()(const Base::Guid& guid) const noexcept { return guid.Hash(); }
};
