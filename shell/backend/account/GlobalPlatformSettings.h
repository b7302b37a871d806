#pragma once
// The platform block of the server settings ("globalPlatformSettings") with the update, parents'
// area and call-parents records it holds.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "shell/backend/account/AccountViewSettings.h"
#include "shell/backend/account/CrossPromoApp.h"
#include "shell/backend/account/GameContentSettings.h"
#include "shell/backend/account/NavigationSettings.h"
#include "shell/backend/account/UpdateDetails.h"

namespace Velmoor::App {

struct UpdatePlatformSettings {
  std::string NewsUrl;                              // "newsUrl"
  std::int32_t UpdateRequiredForBuildLessThan = 0;  // "updateRequiredForBuildLessThan"
  std::int32_t HideUpdateIfMoreDays = 10;           // "hideUpdateIfMoreDays"
  std::optional<std::int64_t> CurrentUpdateDateMs;  // "currentUpdateDate", ms since 1970 UTC
  std::optional<std::int64_t> NextUpdateTimeMs;     // "nextUpdateDate", ms since 1970 UTC
  std::optional<std::vector<Rarerar::Account::UpdateDetails>> UpdateLocalizedDetails;  // "details"
  std::string AppUriInAppleStore;   // "appUriInAppleStore" (not read on this platform)
  std::string AppUriInPlayMarket;   // "appUriInPlayMarket"
  std::string AppUriInAmazonStore;  // "appUriInAmazonStore"

  // The store page for the store the build is made for.
  const std::string& AppUriInStore() const;
  // 1970-01-01 00:00 UTC plus the milliseconds; none without them (or outside the calendar).
  std::optional<Base::DateTime> CurrentUpdateTime() const;
  std::optional<Base::DateTime> NextUpdateDate() const;
  // {upcoming, past} of the first entry of the language, else of the first "English" one, else
  // two empty texts.
  std::vector<std::string> GetLocalizedUpdateDetails(const std::string& language) const;

  bool operator==(const UpdatePlatformSettings&) const = default;
};

struct CallParentsSettings {
  float RepeatDuration = 0;        // "repeatDuration", seconds; no repeat when not above 0
  float SettingsWaitDuration = 0;  // "settingsWaitDuration", seconds

  bool operator==(const CallParentsSettings&) const = default;
};

struct TabsSettings {
  bool ShowAppsTab = false;     // "showAppsTab"
  bool ShowLibraryTab = false;  // "showLibraryTab"

  bool operator==(const TabsSettings&) const = default;
};

struct ParentalAreaSettings {
  std::string PrivacyPolicyUrl;  // "privacyPolicyUrl"
  std::string TermsOfUseUrl;     // "termsOfUseUrl"
  // Declared by the backend, read nowhere in the app.
  std::string FacebookUrl;                                                 // "facebookUrl"
  std::string YoutubeUrl;                                                  // "youtubeUrl"
  std::string InstagramUrl;                                                // "instagramUrl"
  std::string SiteUrl;                                                     // "siteUrl"
  std::string HelpUrl;                                                     // "helpUrl"
  std::shared_ptr<Rarerar::Account::ShareAppLinksSettings> ShareAppLinks;  // "shareAppLinks"
  std::shared_ptr<TabsSettings> Tabs;                                      // "tabsSettings"
  std::vector<std::string> CrossPromoAppIDs;                               // "crossPromoAppIDs"

  bool operator==(const ParentalAreaSettings& other) const;
};

struct GlobalPlatformSettings {
  // "crossPromoAppsWindowSettings"
  std::shared_ptr<Rarerar::Account::CrossPromoAppsWindowSettings> CrossPromoAppsWindowSettings;
  std::shared_ptr<App::UpdatePlatformSettings> UpdatePlatformSettings;  // "updatePlatformSettings"
  std::shared_ptr<App::ParentalAreaSettings> ParentalAreaSettings;      // "parentalAreaSettings"
  // "notificationSettings"
  std::shared_ptr<Rarerar::Account::NotificationSettings> NotificationSettings;
  // "crossPromoSettings"
  std::optional<std::vector<Rarerar::Account::CrossPromoSettings>> CrossPromoSettings;
  std::shared_ptr<App::CallParentsSettings> CallParentsSettings;  // "callParentsSettings"
  std::shared_ptr<App::GameContentSettings> GameContentSettings;  // "gameContentSettings"
  nlohmann::json BundleSettings;                                  // "bundleSettings", read nowhere
  // "navigationSettings"
  std::shared_ptr<Rarerar::Account::NavigationSettings> NavigationSettings;
  // "wagonAutoLoadSettings"
  std::shared_ptr<Rarerar::Account::WagonAutoLoadSettings> WagonAutoLoadSettings;

  bool operator==(const GlobalPlatformSettings& other) const;
};

}  // namespace Velmoor::App
