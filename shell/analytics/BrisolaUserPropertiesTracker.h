#pragma once
// BrisolaUserPropertiesTracker: keeps the session properties of the backend's user-property store
// current ("client_session_id", "client_session_number") whenever the account's user info changes
// and the user is known. Its class-level event and property operations send nothing.

#include <cstdint>
#include <optional>
#include <string>

#include "base/Event.h"
#include "shell/analytics/AnalyticTracker.h"

namespace Brisola::Analytics {

class IUserInfo;

class BrisolaUserPropertiesTracker final : public AnalyticTracker {
 public:
  BrisolaUserPropertiesTracker() = default;
  ~BrisolaUserPropertiesTracker() override { userInfo_.Dispose(); }

  void Initialize(const Platform::Ref<AnalyticService>& service) override;
  static void OnUserInfoChanged(IUserInfo& info);

  static void TrackEvent(const std::string&, const PropertiesRef&) {}
  static void TrackEvent(const std::string&, const std::string&, const PropertiesRef&) {}
  static void AddUserProperty(const std::string&, std::int32_t) {}
  static void SetUserProperty(const std::string&, const std::string&) {}
  static void SetUserProperty(const std::string&, std::int32_t) {}

 private:
  Base::Subscription userInfo_;
};

// The iOS-only native plug-in: on this platform its calls answer fixed values.
struct BrisolaIOSPlugin {
  static std::optional<std::string> GetAppleAdAttributions() { return std::nullopt; }
  static std::int32_t InvokeUpdateConversionValue(std::int32_t) { return 0; }
  static std::string GetAppleAttributionToken() { return "Error:NotSupported"; }
};

}  // namespace Brisola::Analytics
