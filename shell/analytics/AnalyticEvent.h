#pragma once
// One record of the own upload queue and its JSON form, the same in the queue file and in the
// packets sent to the analytics endpoint:
//   {"type", "source", "name", "uid", "time", "event_attributes": {…}, "event_properties": {…}}
// in that order; members that are none are left out, except inside "event_attributes", whose
// members are all written (none as null) but for "user_id", which is present only for a known
// user. A record does not change once made, so copies share it.
//
// Reading is lenient, as the queue file is outside input once written: a member of the wrong
// kind reads as none (or 0), and an item that is no object reads as an empty record, which the
// queue drops with a logged error (EventList::FromJson).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Brisola::Analytics {

struct EventAttributes {
  std::optional<std::string> device_id;
  std::optional<std::string> session_id;
  std::int32_t session_duration_ms = 0;
  std::int64_t session_start_time_ms = 0;
  std::optional<std::string> app_version;
  std::optional<std::string> os;
  std::optional<std::string> platform;
  std::optional<std::string> device_name;
  std::optional<std::string> language;
  std::optional<std::string> time_zone;
  std::int32_t client_session_number = 0;
  std::optional<std::string> sub;
  std::optional<std::string> email;
  std::optional<std::string> user_id;  // none: the member is left out

  bool operator==(const EventAttributes&) const = default;
};

struct AnalyticEventData {
  std::string Type = "client";
  std::optional<std::string> Source;
  std::string Name;
  std::optional<std::string> Uid;
  std::int64_t Time = 0;
  EventAttributes Attributes;
  std::optional<std::vector<std::pair<std::string, std::string>>> Properties;

  bool operator==(const AnalyticEventData&) const = default;
};

class AnalyticEvent {
 public:
  AnalyticEvent() : data_(std::make_shared<const AnalyticEventData>()) {}
  explicit AnalyticEvent(AnalyticEventData data)
      : data_(std::make_shared<const AnalyticEventData>(std::move(data))) {}

  const AnalyticEventData& operator*() const noexcept { return *data_; }
  const AnalyticEventData* operator->() const noexcept { return data_.get(); }
  bool operator==(const AnalyticEvent& other) const { return *data_ == *other.data_; }

  nlohmann::ordered_json ToJson() const;
  static AnalyticEvent FromJson(const nlohmann::json& json);

 private:
  std::shared_ptr<const AnalyticEventData> data_;
};

using AnalyticEvents = std::vector<AnalyticEvent>;

// A packet: {"events": [records in order]}.
nlohmann::ordered_json SendData(const AnalyticEvents& events);

}  // namespace Brisola::Analytics
