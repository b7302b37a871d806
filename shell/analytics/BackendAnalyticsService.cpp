/*
 * Passes what the backend client reports on to the trackers, each call going to the tracker or
 * trackers that own that kind of event. The class keeps no state: the tracking calls go to
 * class-level functions, and only the session counter and the reset reach for the hub itself. Both
 * of these check that a hub exists first, so they can be called before it is created or after it
 * is gone.
 */
#include "shell/analytics/BackendAnalyticsService.h"

#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/analytics/TelvaneAnalyticTracker.h"

namespace Brisola::Analytics {

int BackendAnalyticsService::SessionCounter() {
  // Instance is asked for only once IsInstantiated has said yes; the reference is then tested
  // again, so a null instance also gives 0.
  const auto hub = AnalyticService::IsInstantiated() ? AnalyticService::Instance()
                                                     : Platform::Ref<AnalyticService>();
  return hub ? hub->SessionCounter().Value() : 0;
}

// The automatic sign-in goes to two trackers, whereas the connection errors and time-outs below go
// to the own backend's tracker alone.
void BackendAnalyticsService::TrackUserAutoLoggedAccount(const std::string& source,
                                                         const std::string& email) {
  NewBrisolaAnalyticTracker::TrackUserAutoLoggedAccount(source, email);
  TelvaneAnalyticTracker::TrackUserAutoLoggedAccount(source, email);
}

void BackendAnalyticsService::TrackConnectionError(const std::string& command,
                                                   const std::string& code,
                                                   const std::string& message) {
  NewBrisolaAnalyticTracker::TrackConnectionError(command, code, message);
}

void BackendAnalyticsService::TrackConnectionTimeout(const std::string& command) {
  NewBrisolaAnalyticTracker::TrackConnectionTimeout(command);
}

// An absent value is sent as an empty string, so the receiver cannot tell it from a value that was
// set to empty.
void BackendAnalyticsService::SetOwnUserProperty(const std::string& name,
                                                 const std::optional<std::string>& value) {
  NewBrisolaAnalyticTracker::SetUserProperty(name, value.value_or(""));
}

void BackendAnalyticsService::TrackLanguageChange(const std::string& language) {
  StandardAnalyticTracker::TrackLanguageChange(language);
}

void BackendAnalyticsService::TrackDifficultyUpdate(int startingAge) {
  Brisola::Core::Analytic::FunvaleAnalyticTracker::TrackDifficultyUpdate(startingAge);
}

void BackendAnalyticsService::TrackInterfaceLanguageUpdate() {
  Brisola::Core::Analytic::FunvaleAnalyticTracker::TrackInterfaceLanguageUpdate();
}

void BackendAnalyticsService::TrackInstallDetailsAndIsp() {
  Brisola::Core::Analytic::FunvaleAnalyticTracker::TrackInstallDetailsAndIsp();
}

void BackendAnalyticsService::TrackAbTestsDetails(const std::string& propertyName,
                                                  const std::string& abTestName) {
  NewBrisolaAnalyticTracker::TrackAbTestsDetails(propertyName, abTestName);
}

void BackendAnalyticsService::TrackPing(float seconds) {
  StandardAnalyticTracker::TrackPing(seconds);
}

void BackendAnalyticsService::TrackLoadingStep(
    const std::string& name, const std::map<std::string, std::string>& properties) {
  // The tracker takes a shared properties object and not a map, so the entries are copied into a
  // fresh one on each call. Map keys are unique, so no Set here overwrites an earlier entry.
  PropertiesRef props = MakeProperties();
  for (const auto& [key, value] : properties) props->Set(key, value);
  StandardAnalyticTracker::TrackLoadingStep(name, props);
}

void BackendAnalyticsService::TrackShowAccountLoginInMainMenuAbTest(const std::string& value) {
  StandardAnalyticTracker::TrackShowAccountLoginInMainMenuAbTest(value);
}

// Without a hub there is nothing to reset and the call does nothing.
void BackendAnalyticsService::ResetAnalytics() {
  if (AnalyticService::IsInstantiated())
    if (const auto hub = AnalyticService::Instance()) hub->Reset();
}

}  // namespace Brisola::Analytics
