/*
 * Encrypts and decrypts byte spans through OpenSSL's EVP interface. Both public methods go through
 * Run, which picks the cipher by key size, feeds it the input and lets the final step add or check
 * the padding. Each call makes its own context, so nothing carries over from one to the next.
 */
#include "base/Aes.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "base/Errors.h"

namespace Base {

namespace {

constexpr std::size_t kBlock = 16;
constexpr const char* kBadPadding = "Padding is invalid and cannot be removed.";

// The vector is checked before the key, so it is the one reported when both are wrong. A 24-byte
// key is refused.
const EVP_CIPHER* CipherFor(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
  if (iv.size() != kBlock) {
    throw ArgumentException(
        "Specified initialization vector (IV) does not match the block size for this algorithm.",
        "iv");
  }
  if (key.size() == 16) return EVP_aes_128_cbc();
  if (key.size() == 32) return EVP_aes_256_cbc();
  throw ArgumentException("Specified key is not a valid size for this algorithm.", "key");
}

// Lets unique_ptr free the context on every way out of Run, exceptions included.
struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Runs the whole input through one cipher context. The input is fed in pieces that fit the
// library's int lengths.
std::vector<std::uint8_t> Run(bool encrypt, std::span<const std::uint8_t> key,
                              std::span<const std::uint8_t> iv,
                              std::span<const std::uint8_t> input) {
  const EVP_CIPHER* cipher = CipherFor(key, iv);
  std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> ctx(EVP_CIPHER_CTX_new());
  if (!ctx ||
      EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
    throw CryptographicException("The cipher could not be set up.");
  }
  // The extra block leaves room for padding: 16 bytes of plain text become 32 of cipher text, and
  // 5 become 16.
  std::vector<std::uint8_t> out(input.size() + kBlock);
  std::size_t written = 0;
  // A piece of 2^30 bytes fits an int. Empty input skips the loop, and the final step still writes
  // a whole block of padding when encrypting.
  constexpr std::size_t kPiece = std::size_t{1} << 30;
  for (std::size_t at = 0; at < input.size(); at += kPiece) {
    const std::size_t n = std::min(kPiece, input.size() - at);
    int produced = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data() + written, &produced, input.data() + at,
                         static_cast<int>(n)) != 1) {
      throw CryptographicException("The cipher failed.");
    }
    written += static_cast<std::size_t>(produced);
  }
  int produced = 0;
  // The padding is checked here when decrypting, hence the different message for each direction.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &produced) != 1) {
    throw CryptographicException(encrypt ? "The cipher failed." : kBadPadding);
  }
  written += static_cast<std::size_t>(produced);
  // Cuts the buffer to the bytes really written.
  out.resize(written);
  return out;
}

}  // namespace

std::vector<std::uint8_t> Aes::Encrypt(std::span<const std::uint8_t> key,
                                       std::span<const std::uint8_t> iv,
                                       std::span<const std::uint8_t> plaintext) {
  return Run(true, key, iv, plaintext);
}

std::vector<std::uint8_t> Aes::Decrypt(std::span<const std::uint8_t> key,
                                       std::span<const std::uint8_t> iv,
                                       std::span<const std::uint8_t> ciphertext) {
  // Checked here so that a cut-off text is reported before any work.
  if (ciphertext.size() % kBlock != 0 || ciphertext.empty()) {
    CipherFor(key, iv);  // argument errors come first
    // Even an empty plain text encrypts to one block, so an empty cipher text is an error too.
    throw CryptographicException(kBadPadding);
  }
  return Run(false, key, iv, ciphertext);
}

}  // namespace Base
