/*
 * Prepares request data for the log, encrypts text with a pass phrase and reads a campaign id from
 * a link. DumpRequest joins the masking parts: it cuts the query from the address, hides the token
 * headers and passes the body through MaskJson, which walks the parsed tree. The functions keep no
 * state of their own; the one-argument Encrypt reads its phrase from the configuration at each
 * call.
 */
#include "shell/backend/remote/RemoteCommandUtils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Aes.h"
#include "base/Base64.h"
#include "base/Hash.h"
#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/net/Url.h"
#include "shell/app/Config.h"
#include "shell/content/UriHelper.h"

namespace Velmoor::Rarerar::Remote {

namespace {

constexpr int kLogLimit = 30000;

// JSON keys borrow the header-name comparison, so members and headers are matched by the same
// rule.
bool SameText(std::string_view a, std::string_view b) {
  return Platform::Net::HttpHeaders::SameName(a, b);
}

bool IsSecretMember(std::string_view key) {
  static constexpr std::array<std::string_view, 10> kSecret = {
      "refresh_token", "access_token", "id_token", "email_challenge_session",
      "install_id",    "answer",       "email",    "deviceId",
      "ChildName",     "childsName"};
  for (std::string_view secret : kSecret)
    if (SameText(key, secret)) return true;
  return false;
}

// Works in place and calls itself for nested objects and arrays; a plain value reached this way is
// left as it is.
void Mask(nlohmann::json& json) {
  if (json.is_object()) {
    for (auto& [key, value] : json.items()) {
      // The whole value is replaced whatever its type, so an object under a listed key is not
      // walked. Null stays null, which keeps an absent value visible in the log.
      if (IsSecretMember(key) && !value.is_null()) {
        value = std::string(RemoteCommandUtils::Hidden);
      } else {
        Mask(value);
      }
    }
  } else if (json.is_array()) {
    for (nlohmann::json& element : json) {
      // Array elements have no key to judge by, so a string containing "@" is taken for an e-mail
      // address. Object members are judged by key instead.
      if (element.is_string() && element.get<std::string>().find('@') != std::string::npos) {
        element = std::string(RemoteCommandUtils::Hidden);
      } else {
        Mask(element);
      }
    }
  }
}

}  // namespace

bool RemoteCommandUtils::IsSecretHeader(std::string_view name) {
  return SameText(name, "x-jwt-token") || SameText(name, "x-brisola-access-token") ||
         SameText(name, "x-brisola-id-token");
}

std::string RemoteCommandUtils::MaskJson(std::string_view text) {
  // With exceptions turned off, a failed parse gives a discarded value, and the text is then
  // described by size alone: five unreadable bytes become "<5 bytes>".
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return "<" + std::to_string(text.size()) + " bytes>";
  Mask(json);
  return json.dump(2);
}

std::string RemoteCommandUtils::DumpRequest(const Platform::Net::HttpRequest& request) {
  std::string dump = "------ RequestDetails ------\n------ Begin Dump ------\n";
  dump += request.method + " " + Platform::Net::WithoutQuery(request.url) + "\n";
  for (const auto& [name, value] : request.headers)
    dump += name + ": " + (IsSecretHeader(name) ? std::string(Hidden) : value) + "\n";
  if (!request.body.empty()) dump += MaskJson(request.body) + "\n";
  dump += "------ End Dump ------";
  return dump;
}

std::string RemoteCommandUtils::LimitForLog(const std::string& text) {
  // The length is counted in code points, not bytes. A text of 29999 comes back unchanged, while
  // one of exactly 30000 already gets the dots.
  if (Base::Text::CodePointCount(text) < kLogLimit) return text;
  return Base::Text::Substring(text, 0, kLogLimit) + "....";
}

std::string RemoteCommandUtils::Encrypt(std::string_view text) {
  Platform::Ref<App::Config> config = App::Config::Instance();
  // A missing configuration gives an empty phrase, which the length check in the other overload
  // turns into a logged error and "".
  const std::string phrase =
      config && config->EnvConfig() ? config->EnvConfig()->ClientPassPhrase() : std::string();
  return Encrypt(text, phrase);
}

std::string RemoteCommandUtils::Encrypt(std::string_view text, std::string_view passPhrase) {
  const bool ascii = std::all_of(passPhrase.begin(), passPhrase.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // The phrase doubles as the initialisation vector, which must be exactly 16 bytes; requiring
  // ASCII makes characters and bytes the same count.
  if (passPhrase.size() != 16 || !ascii) {
    Quarn::LogUtil::LogError(
        "[RemoteCommandUtils] the client pass phrase must be 16 ASCII characters");
    return {};
  }
  // ASCII bytes: each character outside ASCII becomes "?".
  std::vector<std::uint8_t> bytes;
  // The UTF-8 size is an upper bound, because each code point yields one byte: "é1" is three bytes
  // going in and becomes the two bytes "?1".
  bytes.reserve(text.size());
  for (char32_t c : Base::Text::DecodeUtf8(text))
    bytes.push_back(c < 0x80 ? static_cast<std::uint8_t>(c) : static_cast<std::uint8_t>('?'));
  const auto* iv = reinterpret_cast<const std::uint8_t*>(passPhrase.data());
  const std::vector<std::uint8_t> key = Base::Hash::Md5(passPhrase);
  return Base::Base64::Encode(Base::Aes::Encrypt(key, std::span(iv, 16), bytes));
}

std::optional<std::string> RemoteCommandUtils::GetActualInternalCampaignId(
    const std::optional<std::string>& link) {
  return GetActualInternalCampaignIdFromDynamicLink(link);
}

std::optional<std::string> RemoteCommandUtils::GetActualInternalCampaignIdFromDynamicLink(
    const std::optional<std::string>& link) {
  if (!link || link->empty() || !App::UriHelper::IsAbsoluteUri(*link)) return std::nullopt;
  return App::UriHelper::DecodeQueryParameters(link).Get("campaign");
}

}  // namespace Velmoor::Rarerar::Remote
