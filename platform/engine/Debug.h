#pragma once
// The engine's log: messages at info, warning and error level with an optional context object,
// written to a replaceable handler (standard error by default; tests capture) and announced to
// subscribers of MessageLogged. Callable from any thread; subscribers run on the logging thread.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "base/SyncEvent.h"

namespace Platform {

class Object;

enum class LogType { Error, Assert, Warning, Log, Exception };

std::string_view ToString(LogType type);

class ILogHandler {
 public:
  virtual ~ILogHandler() = default;
  virtual void LogFormat(LogType type, const Object* context, std::string_view message) = 0;
};

class Debug {
 public:
  static void Log(std::string_view message, const Object* context = nullptr);
  static void LogWarning(std::string_view message, const Object* context = nullptr);
  static void LogError(std::string_view message, const Object* context = nullptr);
  static void LogAssertion(std::string_view message, const Object* context = nullptr);
  static void LogException(const std::exception_ptr& error, const Object* context = nullptr);
  static void Write(LogType type, std::string_view message, const Object* context = nullptr);

  // nullptr restores the default handler (standard error).
  static void SetLogHandler(ILogHandler* handler);
  static ILogHandler& LogHandler();

  // (message, stack trace, type) for every message, whatever the handler; raised on the thread
  // that logged, so subscribers must be thread-safe.
  using MessageEvent = Base::SyncEvent<const std::string&, const std::string&, LogType>;
  static MessageEvent& MessageLogged();
};

}  // namespace Platform
