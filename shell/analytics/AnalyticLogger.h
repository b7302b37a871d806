#pragma once
// The base of the analytics loggers: one configuration asset per analytics back end, listed in
// the hub's template (AnalyticService). The hub initialises each once when it starts and fans
// every event and user property out to all of them in list order. A logger's kind tells callers
// which class it is (AnalyticService::GetLogger).

#include <cstdint>
#include <string>

#include "platform/assets/ScriptableObject.h"
#include "shell/analytics/AnalyticProperties.h"

namespace Brisola::Analytics {

class AnalyticService;

class AnalyticLogger : public Platform::ScriptableObject {
 public:
  enum class LoggerType : std::int32_t {
    Brisola = 0,
    Adjust = 1,
    Amplitude = 2,
    Facebook = 3,
    BrisolaUserProperties = 4,
    Appsflyer = 5,
    Firebase = 6,
    NewBrisola = 7,
  };

  virtual LoggerType GetLoggerType() const = 0;
  virtual void Initialize(AnalyticService& hub) = 0;
  // `properties` may be none.
  virtual void LogEvent(const std::string& eventName, const PropertiesRef& properties) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetUserProperty(const std::string& name, std::int32_t value) = 0;
  virtual void AddUserProperty(const std::string& name, std::int32_t value) = 0;
  // The logger's configuration to the log, never a key's value (the debug menu's button).
  virtual void LogInfo() = 0;

 protected:
  AnalyticLogger() = default;
};

}  // namespace Brisola::Analytics
