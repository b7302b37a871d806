#pragma once
// Fixtures for the preferences tests: a temporary folder per test and a log capture.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"

namespace Platform::Testing {

class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("funvale-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
             std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Installs itself as the engine log's handler for its lifetime.
class LogCapture final : public ILogHandler {
 public:
  LogCapture() { Debug::SetLogHandler(this); }
  ~LogCapture() override { Debug::SetLogHandler(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void LogFormat(LogType type, const Object*, std::string_view message) override {
    std::lock_guard lock(mutex_);
    entries_.emplace_back(type, std::string(message));
  }

  std::vector<std::string> Messages(LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> result;
    for (const auto& [entryType, message] : entries_) {
      if (entryType == type) result.push_back(message);
    }
    return result;
  }
  std::vector<std::string> Errors() const { return Messages(LogType::Error); }
  std::vector<std::string> Warnings() const { return Messages(LogType::Warning); }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<LogType, std::string>> entries_;
};

}  // namespace Platform::Testing
