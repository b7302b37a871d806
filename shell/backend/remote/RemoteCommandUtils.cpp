#include "shell/backend/remote/RemoteCommandUtils.h"

#include <array>

#include <nlohmann/json.hpp>

#include "base/Text.h"
#include "platform/net/Url.h"

namespace Velmoor::Rarerar::Remote {

namespace {

constexpr int kLogLimit = 30000;

bool SameText(std::string_view a, std::string_view b) {
  return Platform::Net::HttpHeaders::SameName(a, b);
}

bool IsSecretMember(std::string_view key) {
  static constexpr std::array<std::string_view, 10> kSecret = {
      "refresh_token", "access_token", "id_token", "email_challenge_session", "install_id",
      "answer",        "email",        "deviceId", "ChildName",               "childsName"};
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

}  // namespace Velmoor::Rarerar::Remote
