#pragma once
// FacebookAnalyticLogger: the social SDK's logger; it sends nothing in this app and logs the
// events it skips. FacebookAnalyticTracker holds it and does nothing at initialisation;
// FacebookServices is the social SDK's service, which no start-up code creates.

#include <string>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "shell/analytics/AnalyticLogger.h"
#include "shell/analytics/AnalyticTracker.h"

namespace Brisola::Analytics {

class FacebookAnalyticLogger final : public AnalyticLogger {
 public:
  FacebookAnalyticLogger() = default;

  LoggerType GetLoggerType() const override { return LoggerType::Facebook; }
  void Initialize(AnalyticService&) override {}
  // "FB skip log <name> event" for a name not on the list; a listed one: nothing.
  void LogEvent(const std::string& eventName, const PropertiesRef& properties) override;
  void SetUserProperty(const std::string&, const std::string&) override {}
  void SetUserProperty(const std::string&, std::int32_t) override {}
  void AddUserProperty(const std::string&, std::int32_t) override {}
  void LogInfo() override {}

  void InitCallback() {}
  void OnFBInitialized() {}
  // The game stops (time scale 0) while the SDK hides it.
  void OnHideEngine(bool isGameShown);

  std::vector<std::string> _events;
};

class FacebookAnalyticTracker final : public AnalyticTracker {
 public:
  FacebookAnalyticTracker() = default;
  void Initialize(const Platform::Ref<AnalyticService>&) override {}

  Platform::Ref<FacebookAnalyticLogger> _logger;
};

}  // namespace Brisola::Analytics

namespace Velmoor::Rarerar::Facebook {

class FacebookServices final : public Quarn::Service::ServiceBase {
 public:
  void Initialize() override;
};

}  // namespace Velmoor::Rarerar::Facebook
