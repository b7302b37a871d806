#pragma once
// The animator's name hash: CRC-32 (IEEE 802.3, as zlib computes it) of the UTF-8 bytes, as a
// signed 32-bit number, so that hashes stored in data match.

#include <cstdint>
#include <string_view>

namespace Platform::detail {

std::int32_t NameHash(std::string_view text) noexcept;

}  // namespace Platform::detail
