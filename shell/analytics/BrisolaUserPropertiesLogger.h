#pragma once
// BrisolaUserPropertiesLogger: feeds the backend's store of user properties (the remote service
// uploads them). Of the user properties fanned out by the hub it passes on only the names on its
// allow-list (none, or an empty list: nothing); SetUserPropertyUnchecked is the way past the list
// for callers that own fixed names. Adding sends the new total: the amount plus the value the
// server holds. Events are not stored. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/analytics/AnalyticLogger.h"

namespace Brisola::Analytics {

class BrisolaUserPropertiesLogger final : public AnalyticLogger {
 public:
  BrisolaUserPropertiesLogger() = default;

  LoggerType GetLoggerType() const override { return LoggerType::BrisolaUserProperties; }
  void Initialize(AnalyticService&) override {}
  void LogEvent(const std::string&, const PropertiesRef&) override {}
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetUserProperty(const std::string& name, std::int32_t value) override;
  void AddUserProperty(const std::string& name, std::int32_t amount) override;
  void LogInfo() override {}

  // To the remote service, without the allow-list.
  void SetUserPropertyUnchecked(const std::string& name, const std::string& value);

  bool _isLogging = false;
  // The allowed names; none allows none.
  std::optional<std::vector<std::string>> _properties;
};

}  // namespace Brisola::Analytics
