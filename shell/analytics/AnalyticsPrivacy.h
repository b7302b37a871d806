#pragma once
// What of an analytics event may reach a log line. The app's own backend receives e-mail
// addresses, the child's name, feedback texts and push tokens in some events; the log never
// does: their values are replaced by Hidden wherever events, packets, push data or links are
// logged. A value counts as private by its key (any letter case): keys holding "email" or
// "token", "text" (a feedback text), and "name" in an event about the child's name (whose event
// name holds "child_name") or a key holding "child_name".

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "shell/analytics/AnalyticProperties.h"

namespace Brisola::Analytics {

struct AnalyticsPrivacy {
  static constexpr std::string_view Hidden = "***";

  static bool IsPrivateKey(std::string_view key, std::string_view eventName = {});
  // ToLogString with the private values hidden; the empty text for none.
  static std::string LogText(const AnalyticProperties* properties, std::string_view eventName = {});
  // Every member of every object (nested ones too) with a private key hidden. Without an event
  // name, an object's "name" member names the event for the members in and below it.
  static void Mask(nlohmann::ordered_json& json, std::string_view eventName = {});
  // The link with the values of its private query parameters hidden ("…?email=***&sub=7").
  static std::string MaskLink(std::string_view link);
  // Outside JSON for a log line: an object masked (Mask) and written compactly; any other text
  // only by its length, as nothing tells its private parts apart.
  static std::string MaskJsonText(std::string_view text);
};

}  // namespace Brisola::Analytics
