#pragma once
// TLS files made at test time: a certificate authority and a server certificate it signed for
// 127.0.0.1 and "localhost", written as PEM files into a folder. The authority's file is the
// trust root a client needs to accept the server; without it the server is untrusted.

#include <filesystem>

namespace Platform::Testing {

struct TestCertificate {
  std::filesystem::path authority;    // the CA certificate (trust root)
  std::filesystem::path certificate;  // the server's certificate
  std::filesystem::path key;          // the server's private key

  // Throws std::runtime_error when OpenSSL fails.
  static TestCertificate Make(const std::filesystem::path& folder);
};

}  // namespace Platform::Testing
