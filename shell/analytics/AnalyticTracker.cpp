/*
 * Forwards static tracking calls to the hub kept in one static reference, which the trackers
 * share, and does nothing while that reference is empty.
 */
#include "shell/analytics/AnalyticTracker.h"

#include "shell/analytics/AnalyticService.h"

namespace Brisola::Analytics {

// Each tracker's call overwrites the shared hub, so with several trackers the last one decides; an
// override has to call this base method for the hub to be set.
void AnalyticTracker::Initialize(const Platform::Ref<AnalyticService>& service) {
  _service = service;
}

bool AnalyticTracker::Initialized() { return static_cast<bool>(_service); }

Platform::Ref<AnalyticService> AnalyticTracker::Service() { return _service; }

void AnalyticTracker::TrackEvent(const std::string& eventName, const PropertiesRef& properties) {
  if (_service) _service->TrackEvent(eventName, properties);
}

void AnalyticTracker::SetUserProperty(const std::string& propertyKey, const std::string& value) {
  if (_service) _service->SetUserProperty(propertyKey, value);
}

void AnalyticTracker::SetUserProperty(const std::string& propertyKey, std::int32_t value) {
  if (_service) _service->SetUserProperty(propertyKey, value);
}

void AnalyticTracker::AddUserProperty(const std::string& propertyName, std::int32_t value) {
  if (_service) _service->AddUserProperty(propertyName, value);
}

}  // namespace Brisola::Analytics
