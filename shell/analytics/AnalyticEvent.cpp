/*
 * Converts analytics events to JSON and back, and wraps a list of them for sending. ToJson writes
 * the keys in a fixed order, and FromJson reads them leniently: a value that is missing or of the
 * wrong type becomes a default instead of an error. The small helpers hold these rules for texts,
 * numbers and the attribute block.
 */
#include "shell/analytics/AnalyticEvent.h"

namespace Brisola::Analytics {

namespace {

using Ordered = nlohmann::ordered_json;

// An empty optional is written as null, so its key stays in the output.
Ordered Text(const std::optional<std::string>& text) {
  return text ? Ordered(*text) : Ordered(nullptr);
}

std::optional<std::string> ReadText(const nlohmann::json& json, const char* key) {
  const auto found = json.find(key);
  if (found == json.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

// Accepts JSON integers only: 5 is read as 5, while 5.0, "5" and null give 0.
template <class T>
T ReadNumber(const nlohmann::json& json, const char* key) {
  const auto found = json.find(key);
  if (found == json.end() || !found->is_number_integer()) return 0;
  return found->get<T>();
}

Ordered AttributesJson(const EventAttributes& a) {
  Ordered json{{"device_id", Text(a.device_id)},
               {"session_id", Text(a.session_id)},
               {"session_duration_ms", a.session_duration_ms},
               {"session_start_time_ms", a.session_start_time_ms},
               {"app_version", Text(a.app_version)},
               {"os", Text(a.os)},
               {"platform", Text(a.platform)},
               {"device_name", Text(a.device_name)},
               {"language", Text(a.language)},
               {"time_zone", Text(a.time_zone)},
               {"client_session_number", a.client_session_number},
               {"sub", Text(a.sub)},
               {"email", Text(a.email)}};
  // Unlike the texts above, a missing user_id leaves its key out altogether.
  if (a.user_id) json["user_id"] = *a.user_id;
  return json;
}

EventAttributes ReadAttributes(const nlohmann::json& json) {
  EventAttributes a;
  if (!json.is_object()) return a;
  a.device_id = ReadText(json, "device_id");
  a.session_id = ReadText(json, "session_id");
  a.session_duration_ms = ReadNumber<std::int32_t>(json, "session_duration_ms");
  a.session_start_time_ms = ReadNumber<std::int64_t>(json, "session_start_time_ms");
  a.app_version = ReadText(json, "app_version");
  a.os = ReadText(json, "os");
  a.platform = ReadText(json, "platform");
  a.device_name = ReadText(json, "device_name");
  a.language = ReadText(json, "language");
  a.time_zone = ReadText(json, "time_zone");
  a.client_session_number = ReadNumber<std::int32_t>(json, "client_session_number");
  a.sub = ReadText(json, "sub");
  a.email = ReadText(json, "email");
  a.user_id = ReadText(json, "user_id");
  return a;
}

}  // namespace

nlohmann::ordered_json AnalyticEvent::ToJson() const {
  const AnalyticEventData& d = *data_;
  // The double braces make an object with one pair; single ones would make an array of two
  // elements.
  Ordered json{{"type", d.Type}};
  if (d.Source) json["source"] = *d.Source;
  json["name"] = d.Name;
  if (d.Uid) json["uid"] = *d.Uid;
  json["time"] = d.Time;
  json["event_attributes"] = AttributesJson(d.Attributes);
  // An empty list of properties still writes {}, and FromJson reads that back as a list that is
  // present but empty.
  if (d.Properties) {
    Ordered properties = Ordered::object();
    // With a repeated key the last value wins in the first one's place: a=1, b=2, a=3 gives a "3",
    // then b "2".
    for (const auto& [key, value] : *d.Properties) properties[key] = value;
    json["event_properties"] = std::move(properties);
  }
  return json;
}

AnalyticEvent AnalyticEvent::FromJson(const nlohmann::json& json) {
  AnalyticEventData d;
  // Anything but an object gives an event with its default data; the fallbacks below are not
  // applied.
  if (!json.is_object()) return AnalyticEvent(std::move(d));
  d.Type = ReadText(json, "type").value_or("client");
  d.Source = ReadText(json, "source");
  d.Name = ReadText(json, "name").value_or("");
  d.Uid = ReadText(json, "uid");
  d.Time = ReadNumber<std::int64_t>(json, "time");
  if (const auto found = json.find("event_attributes"); found != json.end())
    d.Attributes = ReadAttributes(*found);
  // Values that are not strings are kept as their JSON text, so 3 becomes "3" and is written back
  // as a string. nlohmann::json sorts its keys, so properties written as b, a return as a, b.
  if (const auto found = json.find("event_properties"); found != json.end() && found->is_object()) {
    d.Properties.emplace();
    for (const auto& [key, value] : found->items())
      d.Properties->emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
  }
  return AnalyticEvent(std::move(d));
}

// No events give an empty "events" array, not a missing key.
nlohmann::ordered_json SendData(const AnalyticEvents& events) {
  Ordered list = Ordered::array();
  for (const AnalyticEvent& event : events) list.push_back(event.ToJson());
  return Ordered{{"events", std::move(list)}};
}

}  // namespace Brisola::Analytics
