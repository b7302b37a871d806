#pragma once
// Where a vendor SDK stand-in puts what the app asked of it: one compact JSON object per call,
// one line each, appended to "sdk/<name>.jsonl" in the persistent data folder (the folder of the
// current engine, taken at each write). Every line carries "call" (the operation's name) and
// "time" (Unix milliseconds, UTC) before the call's own members. A line that cannot be written
// stays in memory and goes out, in order, before the next one; the failure is logged once until
// a write succeeds again, so no call is dropped. Any thread.
//
// What a stand-in records is what the app hands to the vendor: it must not put secrets (keys,
// tokens) into a line, only whether one was given.

#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform::Sdk {

class SdkCallLog {
 public:
  static constexpr std::string_view Folder = "sdk";

  // `name`: the file's name without ".jsonl" ("mobile-analytics").
  explicit SdkCallLog(std::string name);

  // Appends {"call": call, "time": …, members…}; `members` is an object or null.
  void Write(std::string_view call, const nlohmann::ordered_json& members = nullptr);

  // The file of the current data folder.
  std::filesystem::path File() const;
  // Lines waiting for a write that failed.
  std::size_t Pending() const;

 private:
  std::string name_;
  mutable std::mutex mutex_;
  std::deque<std::string> pending_;
  bool failing_ = false;
};

// For the recording fakes: the "call" names of recorded lines, and the lines of one call.
std::vector<std::string> RecordedCallNames(const std::vector<nlohmann::ordered_json>& calls);
std::vector<nlohmann::ordered_json> RecordedCalls(const std::vector<nlohmann::ordered_json>& calls,
                                                  std::string_view call);

// The settings file "sdk/settings.json" of the current data folder, the stand-ins' answers:
// {"mobileAnalytics": {…}, "installAttribution": {…}}. The member of `section`, an empty object
// when the file, the section or the folder is missing; a file that is no JSON object is logged as
// an error and counts as empty. Read again at each call.
nlohmann::json SdkSettings(std::string_view section);

}  // namespace Platform::Sdk
