#pragma once
// A 128-bit hash, the content hash of a bundle version. Its one text form, wherever it is
// written (manifests, catalogues, file names, log lines), is 32 lower-case hex digits: the bytes
// in order, as an MD5 digest prints. A default hash is all zero.
//
//   Hash128 h = Hash128::Parse("0123456789abcdef0123456789abcdef");
//   h.ToString();  // the same text

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Platform {

class Hash128 {
 public:
  Hash128() = default;
  // Exactly 16 bytes; Base::ArgumentException otherwise.
  explicit Hash128(std::span<const std::uint8_t> bytes);

  // 32 hex digits of either case and nothing else; Base::FormatException otherwise.
  static Hash128 Parse(std::string_view text);
  // The MD5 digest of the bytes.
  static Hash128 Compute(std::span<const std::uint8_t> data);
  // The MD5 digest of a file, read in pieces; none when it cannot be read.
  static std::optional<Hash128> ComputeFile(const std::filesystem::path& file);

  std::string ToString() const;
  bool IsValid() const noexcept;  // not all zero
  const std::array<std::uint8_t, 16>& Bytes() const noexcept { return bytes_; }
  std::size_t HashCode() const noexcept;

  friend bool operator==(const Hash128&, const Hash128&) = default;

 private:
  std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace Platform

template <>
struct std::hash<Platform::Hash128> {
  std::size_t operator()(const Platform::Hash128& h) const noexcept { return h.HashCode(); }
};
