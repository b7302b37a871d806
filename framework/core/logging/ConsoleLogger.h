#pragma once
// A bounded in-memory queue of the engine's log messages (the newest LogMaxSize of them), fed by
// the engine's notification of every log message. Messages may arrive on any thread.

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "base/Event.h"
#include "platform/engine/Debug.h"

namespace Quarn::Engine {

class ConsoleLogger {
 public:
  struct LogMessage {
    std::string Message;
    std::string StackTrace;
    Platform::LogType Type = Platform::LogType::Log;
  };

  explicit ConsoleLogger(std::int32_t logMaxSize);
  // Stops listening: the engine's notification outlives any logger.
  ~ConsoleLogger();
  ConsoleLogger(const ConsoleLogger&) = delete;
  ConsoleLogger& operator=(const ConsoleLogger&) = delete;

  std::int32_t LogMaxSize() const;
  void SetLogMaxSize(std::int32_t size);

  // Enqueues the message, then drops the oldest while more than LogMaxSize are held.
  void HandleLog(const std::string& message, const std::string& stackTrace, Platform::LogType type);

  // The held messages, oldest first.
  std::vector<LogMessage> Messages() const;

 private:
  mutable std::mutex mutex_;
  std::int32_t logMaxSize_;
  std::deque<LogMessage> queue_;
  Base::Subscription subscription_;
};

}  // namespace Quarn::Engine
