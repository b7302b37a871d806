#pragma once
// AppsflyerAnalyticLogger: forwards the events named in its list (exact names) to the
// install-attribution SDK, "Install" as "client_install", each event's properties as one compact
// JSON text under "event_value". The SDK starts with the first known account id of the run
// (polled every second of real time, and taken at every change of the account e-mail); events
// logged before wait in memory, at most MaxDelayedEvents (the oldest go first, logged), and go
// out in order right after the start. An account id that differs from the one the last run used
// sends "client_uid_changed" with "old" and "new". The listener turns the SDK's attribution data
// into user properties and deep-link actions (AppsflyerEventsListener). The shipped list names no
// event that carries an e-mail, a name, a feedback text or a token; log lines hide such values.
// Main thread only.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/storage/StoredSetting.h"
#include "platform/sdk/InstallAttribution.h"
#include "platform/tween/Tween.h"
#include "shell/analytics/AnalyticLogger.h"

namespace Brisola::Analytics {

class AppsflyerEventsListener;

class AppsflyerAnalyticLogger final : public AnalyticLogger {
 public:
  static constexpr std::size_t MaxDelayedEvents = 100;
  static constexpr const char* SavedAccountIdKey = "AppsFlyer.SavedAccountId";

  AppsflyerAnalyticLogger() = default;
  ~AppsflyerAnalyticLogger() override;

  LoggerType GetLoggerType() const override { return LoggerType::Appsflyer; }
  void Initialize(AnalyticService& hub) override;
  void LogEvent(const std::string& eventName, const PropertiesRef& properties) override;
  void SetUserProperty(const std::string&, const std::string&) override {}
  void SetUserProperty(const std::string&, std::int32_t) override {}
  void AddUserProperty(const std::string&, std::int32_t) override {}
  void LogInfo() override;

  // The listener, made on first use on its own scene object.
  Platform::Ref<AppsflyerEventsListener> GetEventsListener();
  void SetUserId(const std::string& accountId);
  void CheckAccountId();
  void LogAppsFlyerEvent(const std::string& eventName, const PropertiesRef& properties);
  void SendDelayedEvents();

  bool UserIdWasSetInThisSession() const noexcept { return _userIdWasSetInThisSession; }
  const std::vector<Platform::Sdk::AttributionValues>& DelayedEvents() const noexcept {
    return _delayedEvents;
  }

  std::string _devKeyIOS;
  std::string _devKeyAndroid;
  std::string _iOsAppId;
  std::string _androidPackageName;
  std::vector<std::string> _events;

 private:
  std::optional<std::string> AccountId() const;
  void Send(const std::string& eventName, const Platform::Sdk::AttributionValues& values);

  std::shared_ptr<Quarn::Engine::Settings::StoredSetting<std::optional<std::string>>>
      _savedAccountId;
  bool _userIdWasSetInThisSession = false;
  std::vector<Platform::Sdk::AttributionValues> _delayedEvents;
  Platform::Ref<AppsflyerEventsListener> _eventsListener;
  Platform::Tween checkTimer_;
  Base::Subscription emailChanged_;
};

}  // namespace Brisola::Analytics
