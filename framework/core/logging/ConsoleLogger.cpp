#include "framework/core/logging/ConsoleLogger.h"

namespace Quarn::Engine {

ConsoleLogger::ConsoleLogger(std::int32_t logMaxSize) : logMaxSize_(logMaxSize) {
  subscription_ = Platform::Debug::MessageLogged().Subscribe(
      [this](const std::string& message, const std::string& stackTrace, Platform::LogType type) {
        HandleLog(message, stackTrace, type);
      });
}

ConsoleLogger::~ConsoleLogger() { subscription_.Dispose(); }

std::int32_t ConsoleLogger::LogMaxSize() const {
  std::lock_guard lock(mutex_);
  return logMaxSize_;
}

void ConsoleLogger::SetLogMaxSize(std::int32_t size) {
  std::lock_guard lock(mutex_);
  logMaxSize_ = size;
}

void ConsoleLogger::HandleLog(const std::string& message, const std::string& stackTrace,
                              Platform::LogType type) {
  std::lock_guard lock(mutex_);
  queue_.push_back({message, stackTrace, type});
  while (static_cast<std::int64_t>(queue_.size()) > logMaxSize_) queue_.pop_front();
}

std::vector<ConsoleLogger::LogMessage> ConsoleLogger::Messages() const {
  std::lock_guard lock(mutex_);
  return {queue_.begin(), queue_.end()};
}

}  // namespace Quarn::Engine
