#pragma once
// AES in CBC mode with PKCS#7 padding: a 16-byte key is AES-128, a 32-byte key AES-256; the
// initialisation vector is one 16-byte block. Another key or vector size throws
// ArgumentException; a cipher text that is not whole blocks or whose padding is wrong (which is
// also what a wrong key or vector usually gives) throws CryptographicException.

#include <cstdint>
#include <span>
#include <vector>

namespace Base {

struct Aes {
  static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> key,
                                           std::span<const std::uint8_t> iv,
                                           std::span<const std::uint8_t> plaintext);
  static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> key,
                                           std::span<const std::uint8_t> iv,
                                           std::span<const std::uint8_t> ciphertext);
};

}  // namespace Base
