#pragma once
// The base of the trackers: configuration assets listed in the hub's template, whose operations
// the app calls statically. The hub initialises each at its start, which sets the hub all
// trackers share; until then every operation that needs it does nothing (an event sent before
// the hub started is dropped without a message).

#include <cstdint>
#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Object.h"
#include "shell/analytics/AnalyticProperties.h"

namespace Brisola::Analytics {

class AnalyticService;

class AnalyticTracker : public Platform::ScriptableObject {
 public:
  // Keeps the hub for all trackers.
  virtual void Initialize(const Platform::Ref<AnalyticService>& service);

  // A live hub was set.
  static bool Initialized();
  static Platform::Ref<AnalyticService> Service();

  // To every logger; `properties` may be none.
  static void TrackEvent(const std::string& eventName, const PropertiesRef& properties);
  static void SetUserProperty(const std::string& propertyKey, const std::string& value);
  static void SetUserProperty(const std::string& propertyKey, std::int32_t value);
  static void AddUserProperty(const std::string& propertyName, std::int32_t value);

 protected:
  AnalyticTracker() = default;

 private:
  static inline Platform::Ref<AnalyticService> _service;
};

}  // namespace Brisola::Analytics
