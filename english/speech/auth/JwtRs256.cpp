/*
 * Builds the signed token in one pass; the header never varies, so it is encoded once and kept.
 */
#include "english/speech/auth/JwtRs256.h"

#include "base/Base64.h"

namespace Velmoor::App::Wordvale {

std::string JwtRs256::Sign(const nlohmann::ordered_json& claims, const RsaPrivateKey& key) {
  static const std::string header = Base::Base64::EncodeUrl(R"({"alg":"RS256","typ":"JWT"})");
  std::string token = header + "." + Base::Base64::EncodeUrl(claims.dump());
  // The signature covers the encoded text, dot included, so token must not change between here and
  // the return.
  const std::vector<std::uint8_t> signature = key.SignSha256(token);
  return token + "." + Base::Base64::EncodeUrl(signature);
}

}  // namespace Velmoor::App::Wordvale
