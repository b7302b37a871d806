#pragma once
// Compact JSON Web Tokens signed with RS256: Base64url of the header {"alg":"RS256","typ":"JWT"},
// ".", Base64url of the claims, ".", Base64url of the signature over the first two parts.

#include <string>

#include <nlohmann/json.hpp>

#include "english/speech/auth/RsaPrivateKey.h"

namespace Velmoor::App::Wordvale {

struct JwtRs256 {
  // The claims are written compactly in their own member order. Errors of
  // RsaPrivateKey::SignSha256.
  static std::string Sign(const nlohmann::ordered_json& claims, const RsaPrivateKey& key);
};

}  // namespace Velmoor::App::Wordvale
