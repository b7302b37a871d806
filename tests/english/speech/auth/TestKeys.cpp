#include "tests/english/speech/auth/TestKeys.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>
#include <stdexcept>

namespace Velmoor::App::Wordvale::Testing {

namespace {

using OwnedKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

OwnedKey& RsaKey() {
  static OwnedKey key(EVP_RSA_gen(2048), &EVP_PKEY_free);
  if (!key) throw std::runtime_error("no RSA key");
  return key;
}

template <class Write>
std::string PemOf(Write write) {
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
  if (!bio || write(bio.get()) != 1) throw std::runtime_error("no PEM");
  char* data = nullptr;
  const long length = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<std::size_t>(length));
}

TestKeys MakeKeys() {
  EVP_PKEY* rsa = RsaKey().get();
  OwnedKey ec(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  if (!ec) throw std::runtime_error("no EC key");
  TestKeys keys;
  keys.rsaPkcs1 = PemOf([&](BIO* bio) {
    return PEM_write_bio_PrivateKey_traditional(bio, rsa, nullptr, nullptr, 0, nullptr, nullptr);
  });
  keys.rsaPkcs8 = PemOf([&](BIO* bio) {
    return PEM_write_bio_PrivateKey(bio, rsa, nullptr, nullptr, 0, nullptr, nullptr);
  });
  keys.rsaEncryptedPkcs8 = PemOf([&](BIO* bio) {
    char phrase[] = "secret";
    return PEM_write_bio_PKCS8PrivateKey(bio, rsa, EVP_aes_128_cbc(), phrase, 6, nullptr, nullptr);
  });
  keys.ecPkcs8 = PemOf([&](BIO* bio) {
    return PEM_write_bio_PrivateKey(bio, ec.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  return keys;
}

}  // namespace

const TestKeys& TestKeys::Get() {
  static const TestKeys keys = MakeKeys();
  return keys;
}

// The public half alone, as a verifier would hold it.
static EVP_PKEY* RsaPublicKey() {
  static OwnedKey key = [] {
    unsigned char* der = nullptr;
    const int length = i2d_PUBKEY(RsaKey().get(), &der);
    if (length <= 0) throw std::runtime_error("no public key");
    const unsigned char* cursor = der;
    OwnedKey parsed(d2i_PUBKEY(nullptr, &cursor, length), &EVP_PKEY_free);
    OPENSSL_free(der);
    if (!parsed) throw std::runtime_error("no public key");
    return parsed;
  }();
  return key.get();
}

bool TestKeys::VerifyRs256(std::string_view data, std::span<const std::uint8_t> signature) const {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                  &EVP_MD_CTX_free);
  return context &&
         EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, RsaPublicKey()) == 1 &&
         EVP_DigestVerify(context.get(), signature.data(), signature.size(),
                          reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
}

std::string PemBody(std::string_view pem) {
  std::string body;
  while (!pem.empty()) {
    const std::size_t end = pem.find('\n');
    const std::string_view line = pem.substr(0, end);
    if (!line.starts_with("-----")) body += line;
    pem = end == std::string_view::npos ? std::string_view{} : pem.substr(end + 1);
  }
  return body;
}

}  // namespace Velmoor::App::Wordvale::Testing
