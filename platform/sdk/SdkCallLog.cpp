#include "platform/sdk/SdkCallLog.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Platform::Sdk {

namespace {

std::int64_t LogLineMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::filesystem::path SdkFolder() {
  return Application::PersistentDataPath() / std::string(SdkCallLog::Folder);
}

}  // namespace

SdkCallLog::SdkCallLog(std::string name) : name_(std::move(name)) {}

std::filesystem::path SdkCallLog::File() const { return SdkFolder() / (name_ + ".jsonl"); }

std::size_t SdkCallLog::Pending() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

void SdkCallLog::Write(std::string_view call, const nlohmann::ordered_json& members) {
  nlohmann::ordered_json line;
  line["call"] = call;
  line["time"] = LogLineMilliseconds();
  if (members.is_object())
    for (const auto& [key, value] : members.items()) line[key] = value;
  const std::filesystem::path file = File();

  std::lock_guard lock(mutex_);
  // Invalid UTF-8 is replaced, since dump() would otherwise throw and the call would be lost.
  pending_.push_back(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  std::error_code error;
  // The error is not examined: if the folder is missing, opening the file fails and the line stays
  // queued.
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::app | std::ios::binary);
  while (out && !pending_.empty()) {
    out << pending_.front() << '\n';
    out.flush();
    if (!out) break;
    pending_.pop_front();
  }
  if (pending_.empty()) {
    failing_ = false;
    return;
  }
  // failing_ limits the message to the first failure in a row; a write that empties the queue
  // resets it.
  if (!failing_)
    Debug::LogError("[Sdk] cannot write " + file.string() + "; " + std::to_string(pending_.size()) +
                    " calls wait for the next write");
  failing_ = true;
}

std::vector<std::string> RecordedCallNames(const std::vector<nlohmann::ordered_json>& calls) {
  std::vector<std::string> names;
  for (const nlohmann::ordered_json& line : calls) names.push_back(line.value("call", ""));
  return names;
}

std::vector<nlohmann::ordered_json> RecordedCalls(const std::vector<nlohmann::ordered_json>& calls,
                                                  std::string_view call) {
  std::vector<nlohmann::ordered_json> found;
  for (const nlohmann::ordered_json& line : calls)
    if (line.value("call", "") == call) found.push_back(line);
  return found;
}

nlohmann::json SdkSettings(std::string_view section) {
  const std::filesystem::path file = SdkFolder() / "settings.json";
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return nlohmann::json::object();
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // takes the same path as a valid array.
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (!json.is_object()) {
    Debug::LogError("[Sdk] " + file.string() +
                    " is not a JSON object; the SDK stand-ins answer "
                    "with their defaults");
    return nlohmann::json::object();
  }
  const auto found = json.find(std::string(section));
  if (found == json.end() || !found->is_object()) return nlohmann::json::object();
  return *found;
}

}  // namespace Platform::Sdk
