#pragma once
// The first check of every reply body the app's commands read: at most MaxReplyBytes, JSON text,
// and a JSON object at the top (not HTML, not a text cut short, not null). Anything else is a
// reply that cannot be read; the reason goes to the caller's log line.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Velmoor::Rarerar::Remote {

struct ReplyJson {
  static constexpr std::size_t MaxReplyBytes = 8u << 20;

  // The object; none with `error` set otherwise.
  static std::optional<nlohmann::json> ReadObject(std::string_view body, std::string& error);
  // The same with its members in the order of the text.
  static std::optional<nlohmann::ordered_json> ReadOrderedObject(std::string_view body,
                                                                 std::string& error);
};

}  // namespace Velmoor::Rarerar::Remote
