#pragma once
// The receiver of the install-attribution SDK's callbacks, on its own scene object
// ("AppsflyerEventsListener", kept across scene loads). Conversion data become user properties
// named "af_client_data_" + key, on the backend's user-property store (without its allow-list)
// and on the own back end; an app-open attribution with an "open_mode" schedules that action.
// Data that are empty or no JSON object are only logged. Main thread only.

#include <string>

#include "platform/engine/MonoBehaviour.h"

namespace Brisola::Analytics {

class AppsflyerEventsListener final : public Platform::MonoBehaviour {
 public:
  AppsflyerEventsListener() = default;

  void onConversionDataSuccess(const std::string& conversionData);
  void onConversionDataFail(const std::string&) {}
  void onAppOpenAttribution(const std::string& attributionData);
  void onAppOpenAttributionFailure(const std::string& error);
};

}  // namespace Brisola::Analytics
