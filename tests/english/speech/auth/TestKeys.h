#pragma once
// Keys made with OpenSSL at test time, as the PEM texts a credentials document may hold, and the
// check of an RS256 signature against the RSA key's public half.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Velmoor::App::Wordvale::Testing {

struct TestKeys {
  std::string rsaPkcs1;           // "BEGIN RSA PRIVATE KEY"
  std::string rsaPkcs8;           // "BEGIN PRIVATE KEY"
  std::string rsaEncryptedPkcs8;  // "BEGIN ENCRYPTED PRIVATE KEY" (pass phrase "secret")
  std::string ecPkcs8;            // a P-256 key

  // Made once per test program (RSA 2048 bits); std::runtime_error when OpenSSL fails.
  static const TestKeys& Get();
  // Whether `signature` is the RS256 signature of `data` by the RSA key.
  bool VerifyRs256(std::string_view data, std::span<const std::uint8_t> signature) const;
};

// The PEM text's Base64 body without its marker lines and line breaks.
std::string PemBody(std::string_view pem);

}  // namespace Velmoor::App::Wordvale::Testing
