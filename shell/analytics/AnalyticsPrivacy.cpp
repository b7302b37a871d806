/*
 * Hides private values in log output for three shapes of data: property maps, JSON and links. Each
 * path asks IsPrivateKey about a key and writes Hidden in place of the value, leaving the key
 * readable. MaskJsonText parses its text and hands the object to Mask, which walks it recursively.
 */
#include "shell/analytics/AnalyticsPrivacy.h"

#include <cctype>

namespace Brisola::Analytics {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values other than EOF, which a plain char can hold for
  // non-ASCII bytes, hence the unsigned cast.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

bool AnalyticsPrivacy::IsPrivateKey(std::string_view key, std::string_view eventName) {
  const std::string lower = Lower(key);
  if (lower.find("email") != std::string::npos || lower.find("token") != std::string::npos ||
      lower.find("child_name") != std::string::npos || lower.find("childname") != std::string::npos)
    return true;
  // Compared whole, unlike the substrings above: "text" is private, "context" is not.
  if (lower == "text") return true;
  return lower == "name" && Lower(eventName).find("child_name") != std::string::npos;
}

std::string AnalyticsPrivacy::LogText(const AnalyticProperties* properties,
                                      std::string_view eventName) {
  if (properties == nullptr) return {};
  std::string text;
  for (const auto& [key, value] : *properties) {
    if (!text.empty()) text += ", ";
    text += key + "=" + (IsPrivateKey(key, eventName) ? std::string(Hidden) : ToText(value));
  }
  return text;
}

void AnalyticsPrivacy::Mask(nlohmann::ordered_json& json, std::string_view eventName) {
  if (json.is_array()) {
    for (nlohmann::ordered_json& item : json) Mask(item, eventName);
    return;
  }
  if (!json.is_object()) return;
  // A record names its event; objects inside it take the record's name.
  std::string name(eventName);
  bool named = false;
  if (const auto found = json.find("name");
      name.empty() && found != json.end() && found->is_string()) {
    name = found->get<std::string>();
    named = true;
  }
  for (auto& [key, value] : json.items()) {
    // Only the member that named the event is spared. In {"name": "child_name_set",
    // "event_properties": {"name": "x"}} the outer name stays; the inner object receives a
    // non-empty event name, so its own "name" becomes "***".
    if (!(named && key == "name") && IsPrivateKey(key, name)) {
      if (!value.is_null()) value = Hidden;
    } else {
      Mask(value, name);
    }
  }
}

std::string AnalyticsPrivacy::MaskJsonText(std::string_view text) {
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
  // Parsing without exceptions yields a discarded value for broken text, which is no object, so it
  // ends here, as arrays do.
  if (!json.is_object()) return "(no JSON object, " + std::to_string(text.size()) + " characters)";
  Mask(json);
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string AnalyticsPrivacy::MaskLink(std::string_view link) {
  const std::size_t query = link.find('?');
  if (query == std::string_view::npos) return std::string(link);
  std::string masked(link.substr(0, query + 1));
  std::string_view rest = link.substr(query + 1);
  bool first = true;
  while (true) {
    const std::size_t amp = rest.find('&');
    const std::string_view pair = rest.substr(0, amp);
    // The result already holds the part up to "?", so a flag, not emptiness, tells the first pair.
    if (!first) masked += '&';
    first = false;
    const std::size_t equals = pair.find('=');
    if (equals != std::string_view::npos && IsPrivateKey(pair.substr(0, equals))) {
      masked += std::string(pair.substr(0, equals + 1)) + std::string(Hidden);
    } else {
      masked += pair;
    }
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  return masked;
}

}  // namespace Brisola::Analytics
