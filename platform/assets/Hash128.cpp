#include "platform/assets/Hash128.h"

#include <algorithm>
#include <cstring>

#include "base/Errors.h"
#include "base/Hash.h"

namespace Platform {

Hash128::Hash128(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != bytes_.size())
    throw Base::ArgumentException(
        "A 128-bit hash has 16 bytes, not " + std::to_string(bytes.size()) + ".", "bytes");
  std::copy(bytes.begin(), bytes.end(), bytes_.begin());
}

Hash128 Hash128::Parse(std::string_view text) {
  if (text.size() != 32)
    throw Base::FormatException("A 128-bit hash is 32 hex digits, not '" + std::string(text) +
                                "'.");
  return Hash128(Base::Hash::FromHex(text));
}

Hash128 Hash128::Compute(std::span<const std::uint8_t> data) {
  return Hash128(Base::Hash::Md5(data));
}

std::string Hash128::ToString() const { return Base::Hash::ToHex(bytes_); }

bool Hash128::IsValid() const noexcept {
  return std::any_of(bytes_.begin(), bytes_.end(), [](std::uint8_t b) { return b != 0; });
}

std::size_t Hash128::HashCode() const noexcept {
  std::uint64_t a = 0, b = 0;
  std::memcpy(&a, bytes_.data(), 8);
  std::memcpy(&b, bytes_.data() + 8, 8);
  return static_cast<std::size_t>(a ^ (b * 0x9e3779b97f4a7c15ull));
}

}  // namespace Platform
