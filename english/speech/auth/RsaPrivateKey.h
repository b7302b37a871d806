#pragma once
// An RSA private key held by OpenSSL, able to sign with RS256 (RSASSA-PKCS1-v1_5 over SHA-256),
// the signature of service-account assertions. Move-only; an empty key (moved from or default)
// signs nothing.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Velmoor::App::Wordvale {

class RsaPrivateKey {
 public:
  RsaPrivateKey() = default;
  // The DER bytes of a PKCS#1 RSAPrivateKey or an unencrypted PKCS#8 PrivateKeyInfo.
  // Base::CryptographicException when they hold no key, or a key that is not RSA.
  static RsaPrivateKey FromDer(std::span<const std::uint8_t> der);

  bool IsEmpty() const noexcept { return key_ == nullptr; }
  // The RS256 signature of `data`. Base::InvalidOperationException for an empty key,
  // Base::CryptographicException when OpenSSL fails.
  std::vector<std::uint8_t> SignSha256(std::string_view data) const;

 private:
  struct Deleter {
    void operator()(void* key) const noexcept;
  };
  // An EVP_PKEY, kept opaque so that users need no OpenSSL headers.
  std::unique_ptr<void, Deleter> key_;
};

}  // namespace Velmoor::App::Wordvale
