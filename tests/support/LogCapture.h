#pragma once
// Records the engine log for its lifetime: each line's level, text and context object. It
// installs itself as the log handler and puts the one it replaced back at the end; with
// `forward` every line also reaches that handler (the engine test fixture's recorder, which
// prints the log of a failed test). Lines may come from any thread.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Debug.h"

namespace Platform::Testing {

struct CapturedLine {
  LogType type;
  std::string message;
  const Object* context;
};

class LogCapture final : public ILogHandler {
 public:
  explicit LogCapture(bool forward = false) : previous_(&Debug::LogHandler()), forward_(forward) {
    Debug::SetLogHandler(this);
  }
  ~LogCapture() override { Debug::SetLogHandler(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void LogFormat(LogType type, const Object* context, std::string_view message) override {
    {
      std::lock_guard lock(mutex_);
      lines_.push_back({type, std::string(message), context});
    }
    if (forward_) previous_->LogFormat(type, context, message);
  }

  // Every line so far; read it while no other thread logs (the copies below are safe anytime).
  const std::vector<CapturedLine>& Lines() const { return lines_; }
  std::vector<std::string> Messages() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> messages;
    for (const CapturedLine& line : lines_) messages.push_back(line.message);
    return messages;
  }
  std::vector<std::string> Messages(LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> messages;
    for (const CapturedLine& line : lines_)
      if (line.type == type) messages.push_back(line.message);
    return messages;
  }
  std::vector<std::string> Errors() const { return Messages(LogType::Error); }
  std::vector<std::string> Warnings() const { return Messages(LogType::Warning); }
  void Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 private:
  ILogHandler* previous_;
  bool forward_;
  mutable std::mutex mutex_;
  std::vector<CapturedLine> lines_;
};

}  // namespace Platform::Testing
