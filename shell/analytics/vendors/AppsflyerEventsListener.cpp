/*
 * Turns the attribution SDK's JSON texts into user properties and a scheduled action. Both data
 * callbacks parse through ParseObject and stop quietly when it yields no object. Conversion data
 * go to two receivers, while an app-open attribution only matters for its "open_mode". A failed
 * attribution is written to the error log.
 */
#include "shell/analytics/vendors/AppsflyerEventsListener.h"

#include <nlohmann/json.hpp>

#include "framework/core/logging/LogUtil.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/AnalyticsPrivacy.h"
#include "shell/analytics/BrisolaUserPropertiesLogger.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/analytics/actions/ScheduledActionsService.h"

namespace Brisola::Analytics {

namespace {

nlohmann::ordered_json ParseObject(const std::string& text) {
  // Parsing without exceptions marks bad text as discarded; that, an array or a bare number all
  // come back as null, so callers need only is_object.
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
  return json.is_object() ? json : nlohmann::ordered_json();
}

}  // namespace

void AppsflyerEventsListener::onConversionDataSuccess(const std::string& conversionData) {
  Quarn::LogUtil::Log("AppsflyerConversionData: " + AnalyticsPrivacy::MaskJsonText(conversionData));
  const nlohmann::ordered_json data = ParseObject(conversionData);
  if (!data.is_object()) return;
  // Without a hub the store is null, and the properties still reach the tracker below.
  const auto hub = AnalyticTracker::Service();
  const auto store = hub ? hub->GetLogger<BrisolaUserPropertiesLogger>(
                               AnalyticLogger::LoggerType::BrisolaUserProperties)
                         : Platform::Ref<BrisolaUserPropertiesLogger>();
  for (const auto& [key, value] : data.items()) {
    if (key.empty() || value.is_null()) continue;
    const std::string name = "af_client_data_" + key;
    // Strings are taken raw, since dump would add quotes: {"campaign":"spring","count":3} gives
    // af_client_data_campaign = spring and af_client_data_count = 3.
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    if (store) store->SetUserPropertyUnchecked(name, text);
    NewBrisolaAnalyticTracker::SetUserProperty(name, text);
  }
}

void AppsflyerEventsListener::onAppOpenAttribution(const std::string& attributionData) {
  const nlohmann::ordered_json data = ParseObject(attributionData);
  if (!data.is_object()) return;
  const auto mode = data.find("open_mode");
  // An absent or non-string mode schedules nothing.
  if (mode == data.end() || !mode->is_string()) return;
  using Velmoor::Rarerar::ScheduledActions::ScheduledActionsService;
  if (const auto actions = Quarn::Service::IService::GetOrNull<ScheduledActionsService>())
    actions->ScheduleAction("open_mode", mode->get<std::string>());
}

void AppsflyerEventsListener::onAppOpenAttributionFailure(const std::string& error) {
  Quarn::LogUtil::LogError("AppsflyerEventsHandler reading deeplink attributions error: " + error);
}

}  // namespace Brisola::Analytics
