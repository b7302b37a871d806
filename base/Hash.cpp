/*
 * Computes digests and HMACs through OpenSSL and converts bytes to and from hex. The text
 * overloads view their argument as bytes and call the byte overloads; the plain digests meet in
 * Digest, which takes the algorithm as a parameter, and the Hex variants pass the result through
 * ToHex. No state is kept between calls, and a failure reported by OpenSSL surfaces as
 * CryptographicException.
 */
#include "base/Hash.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <limits>

#include "base/Errors.h"
#include "base/detail/Ascii.h"

namespace Base {

namespace {

// Borrows the text's memory without copying, so the span must not outlive the text.
std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Hash::Bytes Digest(const EVP_MD* md, std::span<const std::uint8_t> data) {
  // The buffer needs its full size before the call, since EVP_Digest writes straight into it.
  Hash::Bytes out(static_cast<std::size_t>(EVP_MD_get_size(md)));
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), out.data(), &size, md, nullptr) != 1) {
    throw CryptographicException("The hash could not be computed.");
  }
  out.resize(size);
  return out;
}

}  // namespace

Hash::Bytes Hash::Md5(std::span<const std::uint8_t> data) { return Digest(EVP_md5(), data); }
Hash::Bytes Hash::Md5(std::string_view text) { return Md5(BytesOf(text)); }
Hash::Bytes Hash::Sha1(std::span<const std::uint8_t> data) { return Digest(EVP_sha1(), data); }
Hash::Bytes Hash::Sha1(std::string_view text) { return Sha1(BytesOf(text)); }
Hash::Bytes Hash::Sha256(std::span<const std::uint8_t> data) { return Digest(EVP_sha256(), data); }
Hash::Bytes Hash::Sha256(std::string_view text) { return Sha256(BytesOf(text)); }

std::string Hash::Md5Hex(std::span<const std::uint8_t> data) { return ToHex(Md5(data)); }
std::string Hash::Md5Hex(std::string_view text) { return ToHex(Md5(text)); }
std::string Hash::Sha1Hex(std::span<const std::uint8_t> data) { return ToHex(Sha1(data)); }
std::string Hash::Sha1Hex(std::string_view text) { return ToHex(Sha1(text)); }
std::string Hash::Sha256Hex(std::span<const std::uint8_t> data) { return ToHex(Sha256(data)); }
std::string Hash::Sha256Hex(std::string_view text) { return ToHex(Sha256(text)); }

Hash::Bytes Hash::HmacSha256(std::span<const std::uint8_t> key,
                             std::span<const std::uint8_t> data) {
  // HMAC takes the key length as an int; without this check the cast below could turn a huge
  // length negative.
  if (key.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw ArgumentException("The key is too long.", "key");
  }
  // Room for the largest digest OpenSSL supports; SHA-256 fills 32 bytes and the resize below
  // drops the rest.
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int size = 0;
  // OpenSSL wants a non-null key pointer even for an empty key.
  static const std::uint8_t kNoKey = 0;
  const std::uint8_t* keyData = key.empty() ? &kNoKey : key.data();
  if (HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()), data.data(), data.size(),
           out.data(), &size) == nullptr) {
    throw CryptographicException("The HMAC could not be computed.");
  }
  out.resize(size);
  return out;
}

Hash::Bytes Hash::HmacSha256(std::string_view key, std::string_view data) {
  return HmacSha256(BytesOf(key), BytesOf(data));
}

std::string Hash::ToHex(std::span<const std::uint8_t> bytes, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    // High half first: 0xaf picks digits 10 and 15, "af".
    out += digits[b >> 4];
    out += digits[b & 0x0F];
  }
  return out;
}

Hash::Bytes Hash::FromHex(std::string_view text) {
  // An odd length is refused first, so that 2 * i + 1 below stays inside the text. Empty text
  // gives an empty result.
  if (text.size() % 2 != 0) {
    throw FormatException(
        "The input is not a valid hex string as its length is not a multiple of 2.");
  }
  Bytes out(text.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The cast keeps bytes above 0x7F from turning negative where char is signed.
    const int hi = detail::HexDigitValue(static_cast<unsigned char>(text[2 * i]));
    const int lo = detail::HexDigitValue(static_cast<unsigned char>(text[2 * i + 1]));
    if (hi < 0 || lo < 0) {
      throw FormatException(
          "The input is not a valid hex string as it contains a non-hex character.");
    }
    out[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return out;
}

}  // namespace Base
