#pragma once
// AnalyticService: the hub of the analytics layer. One scene object kept across scene loads, made
// from the template "Analytic/AnalyticService" (EnsureInstance), and a service of the "Permanent"
// layer (AsService). Its template lists the loggers, one per analytics back end, and the
// trackers, which turn the app's happenings into events.
//
//   Initialize (with the layer): a new session id; the launch counter goes up by one, and the
//     launch that finds it at 0 is the install launch (install date and first version stored).
//   Start (the loading state's analytics step, or the engine starting the hub's object, whichever
//     comes first; once): the loggers and then the trackers are initialised in list order, the
//     session start is tracked ("Install" first on an install launch, then "SessionStart"), the
//     reachability becomes the user property "InternetReachability" and follows its changes,
//     and Started is raised.
//   TrackEvent, SetUserProperty, AddUserProperty: to every logger, in list order.
//   Dispose: the own upload queue finishes its pending save, so nothing logged is lost when the
//     app ends right after it.
//
// Stored in the app's preferences: "AnalyticService.SessionCounter" (int), ".InstallDateTime"
// (local date-time of the first launch), ".FirstAppVersion" (full version of the first build);
// Reset clears them. Main thread only, but Started, which any thread may subscribe to.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/SyncEvent.h"
#include "framework/core/runtime/MonoSingleton.h"
#include "framework/core/services/IService.h"
#include "framework/storage/StoredSetting.h"
#include "platform/engine/Application.h"
#include "shell/analytics/AnalyticLogger.h"
#include "shell/analytics/AnalyticTracker.h"
#include "shell/analytics/IUserInfo.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Brisola::Analytics {

void RegisterAnalyticsTypes(Base::Reflection::ModuleBuilder& m);

class AnalyticService final : public Quarn::MonoSingleton<AnalyticService>,
                              public virtual Quarn::Service::IService {
 public:
  static constexpr std::string_view ResourcePath = "Analytic/AnalyticService";

  AnalyticService() = default;

  // The hub as the container holds it: the pointer does not own the scene object, which stays
  // alive until the engine ends (after the service layers are disposed).
  static std::shared_ptr<AnalyticService> AsService(const Platform::Ref<AnalyticService>& hub);

  // ---- service ----
  const std::string& Layer() const override { return layer_; }
  void SetLayer(std::string layer) override { layer_ = std::move(layer); }
  void Initialize() override;
  void Dispose() override;
  std::optional<std::string> LogName() const override;
  std::optional<Platform::Color> LogColor() const override { return std::nullopt; }
  void Reset();

  // Once; later calls do nothing.
  void Start() override;
  bool IsStarted() const noexcept { return _started; }
  Base::SyncEvent<>& Started() { return started_; }

  // ---- fan-out ----
  // The same map instance to every logger.
  void TrackEvent(const std::string& eventName, const PropertiesRef& data);
  // A new one-entry map per logger.
  void TrackEvent(const std::string& key, const std::string& propertyName,
                  const AnalyticValue& propertyValue);
  void SetUserProperty(const std::string& key, const std::string& value);
  void SetUserProperty(const std::string& key, std::int32_t value);
  void AddUserProperty(const std::string& key, std::int32_t value);
  void HandleInternetReachabilityChanged(Platform::NetworkReachability reachability);
  void LogLoggersInfo();

  // The first logger of that kind, as a T; none when there is none (or it is no T).
  template <class T>
  Platform::Ref<T> GetLogger(AnalyticLogger::LoggerType type) const {
    for (const Platform::Ref<AnalyticLogger>& logger : _loggers)
      if (logger && logger->GetLoggerType() == type) return logger.template As<T>();
    return {};
  }
  const std::vector<Platform::Ref<AnalyticLogger>>& Loggers() const noexcept { return _loggers; }
  const std::vector<Platform::Ref<AnalyticTracker>>& Trackers() const noexcept { return _trackers; }
  // The lists a template sets, for a hub made in code (before Start).
  void SetLists(std::vector<Platform::Ref<AnalyticTracker>> trackers,
                std::vector<Platform::Ref<AnalyticLogger>> loggers) {
    _trackers = std::move(trackers);
    _loggers = std::move(loggers);
  }

  // ---- state ----
  Quarn::Engine::Settings::StoredSetting<std::int32_t>& SessionCounter();
  Quarn::Engine::Settings::StoredSetting<Base::DateTime>& InstallDateTime();
  Quarn::Engine::Settings::StoredSetting<std::optional<std::string>>& FirstAppVersion();
  bool IsInstallLaunch() const noexcept { return isInstallLaunch_; }
  void SetIsInstallLaunch(bool value) noexcept { isInstallLaunch_ = value; }
  const std::shared_ptr<IUserInfo>& UserInfo() const noexcept { return userInfo_; }
  void SetUserInfo(std::shared_ptr<IUserInfo> info) { userInfo_ = std::move(info); }
  const std::string& SessionId() const noexcept { return sessionId_; }
  void SetSessionId(std::string id) { sessionId_ = std::move(id); }

 private:
  friend void RegisterAnalyticsTypes(Base::Reflection::ModuleBuilder& m);

  void MakeSettings();

  std::vector<Platform::Ref<AnalyticTracker>> _trackers;
  std::vector<Platform::Ref<AnalyticLogger>> _loggers;

  std::shared_ptr<Quarn::Engine::Settings::StoredSetting<std::int32_t>> sessionCounter_;
  std::shared_ptr<Quarn::Engine::Settings::StoredSetting<Base::DateTime>> installDateTime_;
  std::shared_ptr<Quarn::Engine::Settings::StoredSetting<std::optional<std::string>>>
      firstAppVersion_;
  bool isInstallLaunch_ = false;
  bool _isInstalled = false;
  bool _started = false;
  std::shared_ptr<IUserInfo> userInfo_;
  std::string sessionId_;
  std::string layer_;
  Base::SyncEvent<> started_;
  Base::Subscription reachability_;
};

}  // namespace Brisola::Analytics
