/*
 * Cuts PEM text into lines, joins those between the markers and passes the decoded bytes to
 * RsaPrivateKey::FromDer, which tells the key formats apart.
 */
#include "english/speech/auth/RSAKeyUtils.h"

#include <string>
#include <vector>

#include "base/Base64.h"
#include "base/Errors.h"

namespace Velmoor::App::Wordvale {

RsaPrivateKey RSAKeyUtils::GetRsaPrivateKeyFromPem(std::string_view pem) {
  std::vector<std::string_view> lines;
  while (!pem.empty()) {
    const std::size_t end = pem.find('\n');
    // Without a newline, end is npos and substr takes all the rest, so the last line needs no line
    // ending.
    std::string_view line = pem.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty()) lines.push_back(line);
    pem = end == std::string_view::npos ? std::string_view{} : pem.substr(end + 1);
  }
  // Two marker lines and at least one body line are needed. The markers are skipped by position;
  // their text is not compared.
  if (lines.size() < 3) throw Base::CryptographicException("The private key is not PEM text.");
  std::string body;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) body += lines[i];
  std::vector<std::uint8_t> der;
  try {
    der = Base::Base64::Decode(body);
  } catch (const Base::FormatException&) {
    // Gives bad Base64 the same exception type as a key that FromDer refuses.
    throw Base::CryptographicException("The private key's PEM body is not Base64.");
  }
  return RsaPrivateKey::FromDer(der);
}

}  // namespace Velmoor::App::Wordvale
