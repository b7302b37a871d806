#pragma once
// Base64 text of bytes: the standard alphabet with padding as the runtime's Convert does it,
// and the URL-safe alphabet of RFC 4648 ('-' and '_', no padding) for tokens and short ids.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

struct Base64 {
  static std::string Encode(std::span<const std::uint8_t> bytes);
  static std::string Encode(std::string_view text);  // the text's bytes
  // Spaces, tabs, CR and LF are ignored anywhere. A length that is not a whole number of
  // four-character groups, a character outside the alphabet or misplaced padding throws
  // FormatException.
  static std::vector<std::uint8_t> Decode(std::string_view text);

  static std::string EncodeUrl(std::span<const std::uint8_t> bytes);
  static std::string EncodeUrl(std::string_view text);
  // As Decode, with the URL-safe alphabet; the padding may be left out.
  static std::vector<std::uint8_t> DecodeUrl(std::string_view text);
};

}  // namespace Base
