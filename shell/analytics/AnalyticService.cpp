/*
 * Runs the analytics session: Initialize gives it an id and decides from the stored launch counter
 * whether this is an install, Start brings up loggers and trackers once, and the tracking calls
 * pass each event or property to the loggers in the list, skipping empty slots. Initialize must
 * run before Start, which reports the install flag it set. The stored settings are made on first
 * use.
 */
#include "shell/analytics/AnalyticService.h"

#include "base/Guid.h"
#include "framework/core/logging/LogUtil.h"
#include "shell/analytics/BuildVersion.h"
#include "shell/analytics/NewBrisolaAnalyticLogger.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/backend/connection/InternetReachabilityCheckerService.h"

namespace Brisola::Analytics {

namespace {

using Quarn::Engine::Settings::StoredSetting;

}  // namespace

std::shared_ptr<AnalyticService> AnalyticService::AsService(
    const Platform::Ref<AnalyticService>& hub) {
  if (!hub) return nullptr;
  // The aliasing constructor pairs an empty owner with the hub's address, so no copy of this
  // pointer counts references to the hub or deletes it.
  return std::shared_ptr<AnalyticService>(std::shared_ptr<void>(), hub.Get());
}

std::optional<std::string> AnalyticService::LogName() const {
  static const std::string name = Quarn::LogUtil::CreateLogPrefix("AnalyticService");
  return name;
}

void AnalyticService::MakeSettings() {
  // All three settings are made together, so the first one stands for the others.
  if (sessionCounter_) return;
  sessionCounter_ = std::make_shared<StoredSetting<std::int32_t>>("AnalyticService.SessionCounter");
  installDateTime_ =
      std::make_shared<StoredSetting<Base::DateTime>>("AnalyticService.InstallDateTime");
  firstAppVersion_ = std::make_shared<StoredSetting<std::optional<std::string>>>(
      "AnalyticService.FirstAppVersion");
}

StoredSetting<std::int32_t>& AnalyticService::SessionCounter() {
  MakeSettings();
  return *sessionCounter_;
}

StoredSetting<Base::DateTime>& AnalyticService::InstallDateTime() {
  MakeSettings();
  return *installDateTime_;
}

StoredSetting<std::optional<std::string>>& AnalyticService::FirstAppVersion() {
  MakeSettings();
  return *firstAppVersion_;
}

void AnalyticService::Initialize() {
  sessionId_ = Base::Guid::NewGuid().ToString();
  const std::int32_t launches = SessionCounter().Value();
  // The counter is read before it is raised: the first launch reads 0, counts as the install and
  // stores 1; the second reads 1 and leaves the stored date and version alone.
  _isInstalled = launches == 0;
  SessionCounter().SetValue(launches + 1);
  if (_isInstalled) {
    isInstallLaunch_ = true;
    InstallDateTime().SetValue(Base::DateTime::Now());
    FirstAppVersion().SetValue(BuildVersion::Full());
  }
}

void AnalyticService::Start() {
  if (_started) return;
  // Set before anything else runs, so a Start reached again from a logger or tracker returns at
  // once.
  _started = true;
  for (const Platform::Ref<AnalyticLogger>& logger : _loggers)
    if (logger) logger->Initialize(*this);
  const Platform::Ref<AnalyticService> self(this);
  for (const Platform::Ref<AnalyticTracker>& tracker : _trackers)
    if (tracker) tracker->Initialize(self);
  // Comes after the tracker loop, as AnalyticTracker drops events until a tracker has been given
  // the hub.
  StandardAnalyticTracker::TrackSessionStartAndInstall(_isInstalled);
  using Velmoor::Rarerar::Connection::InternetReachabilityCheckerService;
  if (const auto reachability = IService::GetOrNull<InternetReachabilityCheckerService>()) {
    reachability_ = reachability->InternetReachabilityChanged().Subscribe(
        [self](Platform::NetworkReachability value) {
          if (self) self->HandleInternetReachabilityChanged(value);
        });
    // Sends the present state once, without waiting for a change.
    HandleInternetReachabilityChanged(reachability->InternetReachability());
  }
  started_.Raise();
}

void AnalyticService::Dispose() {
  for (const Platform::Ref<AnalyticLogger>& logger : _loggers)
    if (const auto own = logger.As<NewBrisolaAnalyticLogger>()) own->FinishPendingSave();
  reachability_.Dispose();
}

void AnalyticService::Reset() {
  // Only the stored values are cleared; the session id and install flags of the running session
  // stay.
  SessionCounter().Reset();
  InstallDateTime().Reset();
  FirstAppVersion().Reset();
}

// A logger that changed the map would change it for the loggers after it, as all get the one
// instance.
void AnalyticService::TrackEvent(const std::string& eventName, const PropertiesRef& data) {
  for (const Platform::Ref<AnalyticLogger>& logger : _loggers)
    if (logger) logger->LogEvent(eventName, data);
}

void AnalyticService::TrackEvent(const std::string& key, const std::string& propertyName,
                                 const AnalyticValue& propertyValue) {
  for (const Platform::Ref<AnalyticLogger>& logger : _loggers)
    if (logger) logger->LogEvent(key, MakeProperties({{propertyName, propertyValue}}));
}

void AnalyticService::SetUserProperty(const std::string& key, const std::string& value) {
  for (const Platform::Ref<AnalyticLogger>& logger : _loggers)
    if (logger) logger->SetUserProperty(key, value);
}

void AnalyticService::SetUserProperty(const std::string& key, std::int32_t value) {
  for (const Platform::Ref<AnalyticLogger>& logger : _loggers)
    if (logger) logger->SetUserProperty(key, value);
}

void AnalyticService::AddUserProperty(const std::string& key, std::int32_t value) {
  for (const Platform::Ref<AnalyticLogger>& logger : _loggers)
    if (logger) logger->AddUserProperty(key, value);
}

void AnalyticService::HandleInternetReachabilityChanged(
    Platform::NetworkReachability reachability) {
  SetUserProperty(
      "InternetReachability",
      std::string(
          Velmoor::Rarerar::Connection::InternetReachabilityCheckerService::ReachabilityName(
              reachability)));
}

void AnalyticService::LogLoggersInfo() {
  for (const Platform::Ref<AnalyticLogger>& logger : _loggers)
    if (logger) logger->LogInfo();
}

}  // namespace Brisola::Analytics
