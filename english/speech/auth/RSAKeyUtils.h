#pragma once
// The private key of a service-account document, given as PEM text.

#include <string_view>

#include "english/speech/auth/RsaPrivateKey.h"

namespace Velmoor::App::Wordvale {

struct RSAKeyUtils {
  // The lines between the first and the last (the marker lines), empty lines dropped, read as
  // Base64 DER: a PKCS#1 ("RSA PRIVATE KEY") or PKCS#8 ("PRIVATE KEY") RSA key. Lines may end in
  // "\n" or "\r\n". Base::CryptographicException for anything else; its message never quotes
  // the text.
  static RsaPrivateKey GetRsaPrivateKeyFromPem(std::string_view pem);
};

}  // namespace Velmoor::App::Wordvale
