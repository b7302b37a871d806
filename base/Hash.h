#pragma once
// Message digests (MD5, SHA-1, SHA-256), HMAC-SHA256 and hex text of bytes. Text arguments are
// hashed as their UTF-8 bytes.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

struct Hash {
  using Bytes = std::vector<std::uint8_t>;

  static Bytes Md5(std::span<const std::uint8_t> data);
  static Bytes Md5(std::string_view text);
  static Bytes Sha1(std::span<const std::uint8_t> data);
  static Bytes Sha1(std::string_view text);
  static Bytes Sha256(std::span<const std::uint8_t> data);
  static Bytes Sha256(std::string_view text);

  // The digests as lower-case hex.
  static std::string Md5Hex(std::span<const std::uint8_t> data);
  static std::string Md5Hex(std::string_view text);
  static std::string Sha1Hex(std::span<const std::uint8_t> data);
  static std::string Sha1Hex(std::string_view text);
  static std::string Sha256Hex(std::span<const std::uint8_t> data);
  static std::string Sha256Hex(std::string_view text);

  static Bytes HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data);
  static Bytes HmacSha256(std::string_view key, std::string_view data);

  static std::string ToHex(std::span<const std::uint8_t> bytes, bool upperCase = false);
  // Two digits per byte, either case, nothing else; other text throws FormatException.
  static Bytes FromHex(std::string_view text);
};

}  // namespace Base
