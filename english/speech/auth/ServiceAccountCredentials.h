#pragma once
// A service-account credentials document (JSON): the account's e-mail ("client_email"), its RSA
// private key ("private_key", PEM), its project ("project_id", may be absent) and its token
// endpoint ("token_uri", may be absent). Other members
// are ignored. The error texts never quote the document, whose key is a secret.

#include <filesystem>
#include <string>
#include <string_view>

#include "english/speech/auth/RsaPrivateKey.h"

namespace Velmoor::App::Wordvale {

struct ServiceAccountCredentials {
  std::string clientEmail;
  std::string projectId;
  std::string tokenUri;
  RsaPrivateKey privateKey;

  // Base::FormatException for text that is not a JSON object, or lacks a non-empty
  // "client_email" or "private_key" string; Base::CryptographicException for a key that
  // RSAKeyUtils refuses.
  static ServiceAccountCredentials Parse(std::string_view json);
  // Parse of the file's text; Base::IOException when it cannot be read.
  static ServiceAccountCredentials Read(const std::filesystem::path& file);
};

}  // namespace Velmoor::App::Wordvale
