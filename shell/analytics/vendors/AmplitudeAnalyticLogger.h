#pragma once
// AmplitudeAnalyticLogger: an analytics service this app sends nothing to; it keeps the hub and
// says in the log whether a key is configured (never the key).

#include <string>

#include "platform/engine/Object.h"
#include "shell/analytics/AnalyticLogger.h"

namespace Brisola::Analytics {

class AmplitudeAnalyticLogger final : public AnalyticLogger {
 public:
  AmplitudeAnalyticLogger() = default;

  LoggerType GetLoggerType() const override { return LoggerType::Amplitude; }
  void Initialize(AnalyticService& hub) override;
  void LogEvent(const std::string&) {}
  void LogEvent(const std::string&, const PropertiesRef&) override {}
  void SetUserProperty(const std::string&, const std::string&) override {}
  void SetUserProperty(const std::string&, std::int32_t) override {}
  void AddUserProperty(const std::string&, std::int32_t) override {}
  void LogInfo() override;

  std::string _appKey;

 private:
  Platform::Ref<AnalyticService> hub_;
};

// AdjustAnalyticLogger: an attribution service this app sends nothing to; says in the log whether
// a token is configured (never the token).
class AdjustAnalyticLogger final : public AnalyticLogger {
 public:
  struct EventData {
    std::string Name;
    std::string Key;
  };

  AdjustAnalyticLogger() = default;

  LoggerType GetLoggerType() const override { return LoggerType::Adjust; }
  void Initialize(AnalyticService&) override {}
  void LogEvent(const std::string&, const PropertiesRef&) override {}
  void SetUserProperty(const std::string&, const std::string&) override {}
  void SetUserProperty(const std::string&, std::int32_t) override {}
  void AddUserProperty(const std::string&, std::int32_t) override {}
  void LogInfo() override;

  std::string _appToken;
  std::vector<EventData> _events;
};

}  // namespace Brisola::Analytics
