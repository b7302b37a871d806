/*
 * Delivers a message first to the installed handler, or to standard error when none is set, and
 * then to the subscribers of MessageLogged. One recursive lock covers both steps, so threads
 * deliver one message at a time. The plain calls go through Write; LogException repeats its steps
 * because it also has a stack trace to pass on.
 */
#include "platform/engine/Debug.h"

#include <cstdio>
#include <mutex>

#include "base/Errors.h"

namespace Platform {

namespace {

class StandardErrorHandler final : public ILogHandler {
 public:
  void LogFormat(LogType type, const Object*, std::string_view message) override {
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "%s: %.*s\n", std::string(ToString(type)).c_str(),
                 static_cast<int>(message.size()), message.data());
  }
};

// Recursive because a handler or subscriber may log again on the same thread while the lock is
// held.
std::recursive_mutex& LogMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

StandardErrorHandler& DefaultHandler() {
  static StandardErrorHandler handler;
  return handler;
}

// Not owned: whoever sets a handler keeps it alive until it is replaced. Guarded by LogMutex.
ILogHandler* gHandler = nullptr;

}  // namespace

std::string_view ToString(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

Debug::MessageEvent& Debug::MessageLogged() {
  static MessageEvent event;
  return event;
}

void Debug::SetLogHandler(ILogHandler* handler) {
  std::lock_guard lock(LogMutex());
  gHandler = handler;
}

ILogHandler& Debug::LogHandler() {
  std::lock_guard lock(LogMutex());
  return gHandler != nullptr ? *gHandler : DefaultHandler();
}

void Debug::Write(LogType type, std::string_view message, const Object* context) {
  std::lock_guard lock(LogMutex());
  (gHandler != nullptr ? *gHandler : DefaultHandler()).LogFormat(type, context, message);
  if (MessageLogged().HasSubscribers()) {
    std::string text(message);
    MessageLogged().Raise(text, std::string(), type);
  }
}

void Debug::Log(std::string_view message, const Object* context) {
  Write(LogType::Log, message, context);
}
void Debug::LogWarning(std::string_view message, const Object* context) {
  Write(LogType::Warning, message, context);
}
void Debug::LogError(std::string_view message, const Object* context) {
  Write(LogType::Error, message, context);
}
void Debug::LogAssertion(std::string_view message, const Object* context) {
  Write(LogType::Assert, message, context);
}

void Debug::LogException(const std::exception_ptr& error, const Object* context) {
  std::string text = Base::DescribeException(error);
  std::lock_guard lock(LogMutex());
  (gHandler != nullptr ? *gHandler : DefaultHandler()).LogFormat(LogType::Exception, context, text);
  if (MessageLogged().HasSubscribers()) {
    std::string stack;
    try {
      // Rethrowing is the way to reach the object behind an exception_ptr; types other than
      // Base::Exception leave the stack empty.
      std::rethrow_exception(error);
    } catch (const Base::Exception& e) {
      stack = e.StackTrace();
    } catch (...) {
    }
    MessageLogged().Raise(text, stack, LogType::Exception);
  }
}

}  // namespace Platform
