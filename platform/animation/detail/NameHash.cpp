/*
 * Turns a name into a 32-bit hash, one byte at a time, through a 256-entry table built at compile
 * time.
 */
#include "platform/animation/detail/NameHash.h"

#include <array>

namespace Platform::detail {

namespace {
constexpr std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kTable = MakeTable();
}  // namespace

std::int32_t NameHash(std::string_view text) noexcept {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (char ch : text) crc = kTable[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
  // Empty text leaves the start value unchanged and hashes to 0; "123456789" gives 0xCBF43926,
  // which is -873187034 signed.
  return static_cast<std::int32_t>(crc ^ 0xFFFFFFFFu);
}

}  // namespace Platform::detail
