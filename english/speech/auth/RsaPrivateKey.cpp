#include "english/speech/auth/RsaPrivateKey.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "base/Errors.h"

namespace Velmoor::App::Wordvale {

namespace {

// OpenSSL queues its reasons per thread; a failure we report in our own words leaves none
// behind for an unrelated caller to find.
[[noreturn]] void ThrowKeyError(const char* message) {
  ERR_clear_error();
  throw Base::CryptographicException(message);
}

}  // namespace

void RsaPrivateKey::Deleter::operator()(void* key) const noexcept {
  EVP_PKEY_free(static_cast<EVP_PKEY*>(key));
}

RsaPrivateKey RsaPrivateKey::FromDer(std::span<const std::uint8_t> der) {
  if (der.empty()) ThrowKeyError("The private key holds no bytes.");
  const unsigned char* cursor = der.data();
  // Tells PKCS#8 from the bare PKCS#1 structure by itself.
  EVP_PKEY* parsed = d2i_AutoPrivateKey(nullptr, &cursor, static_cast<long>(der.size()));
  if (parsed == nullptr) ThrowKeyError("The private key is neither a PKCS#1 nor a PKCS#8 key.");
  RsaPrivateKey key;
  key.key_.reset(parsed);
  if (EVP_PKEY_get_base_id(parsed) != EVP_PKEY_RSA)
    ThrowKeyError("The private key is not an RSA key.");
  return key;
}

std::vector<std::uint8_t> RsaPrivateKey::SignSha256(std::string_view data) const {
  if (!key_) throw Base::InvalidOperationException("The private key is empty.");
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                  &EVP_MD_CTX_free);
  if (!context) ThrowKeyError("The signature could not be made.");
  auto* key = static_cast<EVP_PKEY*>(key_.get());
  // An RSA key signs with PKCS#1 v1.5 padding unless told otherwise: RS256.
  if (EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key) != 1)
    ThrowKeyError("The signature could not be made.");
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  std::size_t length = 0;
  if (EVP_DigestSign(context.get(), nullptr, &length, bytes, data.size()) != 1)
    ThrowKeyError("The signature could not be made.");
  std::vector<std::uint8_t> signature(length);
  if (EVP_DigestSign(context.get(), signature.data(), &length, bytes, data.size()) != 1)
    ThrowKeyError("The signature could not be made.");
  signature.resize(length);
  return signature;
}

}  // namespace Velmoor::App::Wordvale
