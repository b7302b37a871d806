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

namespace Velmoor::Rarerar::Remote {

namespace {

constexpr int kLogLimit = 30000;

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

void Mask(nlohmann::json& json) {
  if (json.is_object()) {
    for (auto& [key, value] : json.items()) {
      if (IsSecretMember(key) && !value.is_null()) {
        value = std::string(RemoteCommandUtils::Hidden);
      } else {
        Mask(value);
      }
    }
  } else if (json.is_array()) {
    for (nlohmann::json& element : json) {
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
  if (Base::Text::CodePointCount(text) < kLogLimit) return text;
  return Base::Text::Substring(text, 0, kLogLimit) + "....";
}

std::string RemoteCommandUtils::Encrypt(std::string_view text) {
  Platform::Ref<App::Config> config = App::Config::Instance();
  const std::string phrase =
      config && config->EnvConfig() ? config->EnvConfig()->ClientPassPhrase() : std::string();
  return Encrypt(text, phrase);
}

std::string RemoteCommandUtils::Encrypt(std::string_view text, std::string_view passPhrase) {
  const bool ascii = std::all_of(passPhrase.begin(), passPhrase.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (passPhrase.size() != 16 || !ascii) {
    Quarn::LogUtil::LogError(
        "[RemoteCommandUtils] the client pass phrase must be 16 ASCII characters");
    return {};
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto* iv = reinterpret_cast<const std::uint8_t*>(passPhrase.data());
  const std::vector<std::uint8_t> key = Base::Hash::Md5(passPhrase);
  return Base::Base64::Encode(
      Base::Aes::Encrypt(key, std::span(iv, 16), std::span(bytes, text.size())));
}

std::optional<std::string> RemoteCommandUtils::GetActualInternalCampaignId(
    const std::optional<std::string>& link) {
  if (!link || link->empty()) return std::nullopt;
  const std::size_t scheme = link->find("://");
  const bool absolute =
      scheme != std::string::npos && scheme > 0 &&
      std::all_of(link->begin(), link->begin() + static_cast<std::ptrdiff_t>(scheme), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
      });
  if (!absolute) return std::nullopt;
  const std::size_t question = link->find('?');
  if (question == std::string::npos) return std::nullopt;
  std::string query = link->substr(question + 1);
  query = query.substr(0, query.find('#'));
  std::optional<std::string> campaign;
  for (const std::string& piece :
       Base::Text::Split(query, U"&;", Base::Text::StringSplitOptions::RemoveEmptyEntries)) {
    const std::vector<std::string> parts =
        Base::Text::Split(piece, U'=', Base::Text::StringSplitOptions::RemoveEmptyEntries);
    if (parts.empty() || parts[0] != "campaign") continue;
    std::string value;
    if (parts.size() == 2) {
      value = parts[1];
    } else if (parts.size() > 2) {
      value = Base::Text::Join("=", std::span(parts).subspan(1));
    }
    campaign = campaign ? *campaign + "," + value : value;
  }
  return campaign;
}

}  // namespace Velmoor::Rarerar::Remote
