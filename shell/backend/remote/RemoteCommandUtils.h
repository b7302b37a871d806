#pragma once
// Request helpers shared by the commands: the request dump written to the log, and the masking
// that keeps secrets out of it. A dump never shows a query (the refresh goes out with its token in
// the query), the values of the token headers, nor, in a JSON body, the values of the members
// that hold tokens, the install id, the challenge answer, e-mail addresses, the device id or the
// child's name.

#include <optional>
#include <string>
#include <string_view>

#include "platform/net/HttpRequest.h"

namespace Velmoor::Rarerar::Remote {

struct RemoteCommandUtils {
  static constexpr std::string_view Hidden = "***";

  // "------ RequestDetails ------", "------ Begin Dump ------", "<method> <address without
  // query>", the headers, the body (masked) when there is one, "------ End Dump ------".
  static std::string DumpRequest(const Platform::Net::HttpRequest& request);
  // JSON text with the secret members' values replaced by Hidden (and e-mail addresses that
  // stand alone in arrays); text that is not JSON comes back as "<N bytes>".
  static std::string MaskJson(std::string_view text);
  // Header values that are credentials.
  static bool IsSecretHeader(std::string_view name);
  // The first 30000 characters and "...." when the text has 30000 or more.
  static std::string LimitForLog(const std::string& text);

  // The text's ASCII bytes under AES-128-CBC with PKCS#7 padding, as Base64: the key is the MD5
  // of the pass phrase, the initialisation vector the pass phrase itself (16 ASCII characters,
  // shared with the backend). The pass phrase is the environment configuration's setting; one
  // that is not 16 ASCII characters logs an error and gives "".
  static std::string Encrypt(std::string_view text);
  static std::string Encrypt(std::string_view text, std::string_view passPhrase);

  // The "campaign" query value of the stored install link (UriHelper's decoding); none without
  // a link, for one that is not an absolute address, or without the key.
  static std::optional<std::string> GetActualInternalCampaignIdFromDynamicLink(
      const std::optional<std::string>& link);
  static std::optional<std::string> GetActualInternalCampaignId(
      const std::optional<std::string>& link);
};

}  // namespace Velmoor::Rarerar::Remote
