#include "platform/assets/Hash128.h"

#include <algorithm>
#include <vector>
#include <cstring>
#include <fstream>
#include <memory>

#include <openssl/evp.h>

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

std::optional<Hash128> Hash128::ComputeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                   &EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) return std::nullopt;
  std::vector<char> buffer(64 * 1024);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const std::streamsize got = in.gcount();
    if (got > 0 && EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(got)) != 1)
      return std::nullopt;
  }
  if (in.bad()) return std::nullopt;
  std::uint8_t digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_DigestFinal_ex(context.get(), digest, &size) != 1 || size != 16) return std::nullopt;
  return Hash128(std::span<const std::uint8_t>(digest, size));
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
