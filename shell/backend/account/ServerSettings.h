#pragma once
// The app's server settings: the document the backend sends as "deviceSettings" of the settings
// reply and the account keeps under "Account.ServerSettings_" + the app version. Every member is
// read and written under the key beside it, letter case included; keys not declared are
// ignored; a missing key leaves the default. GetTestOption chooses a user's A/B option.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/backend/account/ABTest.h"
#include "shell/backend/account/AccountViewSettings.h"
#include "shell/backend/account/GlobalPlatformSettings.h"
#include "shell/backend/account/ServerSettingsBase.h"
#include "shell/backend/account/TouchPointsSettings.h"
#include "shell/backend/account/UpdateDetails.h"
#include "shell/backend/account/VersionSettings.h"

namespace Velmoor::App {

struct UpdateSettings {
  std::string UpdateURL;                       // "updateURL": the content bundles' server
  bool NewVersionAvaliableInAppStore = false;  // "newVersionAvaliableInAppStore"
  bool DontWaitForNewSettings = false;         // "dontWaitForNewSettings", read nowhere
  // "lastVersionAvailableInAppStore"
  std::shared_ptr<Rarerar::Account::VersionSettings> LastVersionAvailableInAppStore;

  bool operator==(const UpdateSettings& other) const;
};

struct OnboardingSettings {
  std::string WagonsSorting;  // "wagonsSorting"

  bool operator==(const OnboardingSettings&) const = default;
};

struct LocalizationSettings {
  std::map<std::string, bool> EnabledLanguages;  // "EnabledLanguages"

  bool operator==(const LocalizationSettings&) const = default;
};

struct WordvaleSettings {
  std::vector<std::string> ComingSoonMinigames;  // "comingSoonMinigames"
  std::vector<std::string> DisabledMinigames;    // "disabledMinigames"

  bool operator==(const WordvaleSettings&) const = default;
};

struct MarwenSettings {
  std::string VideoUrl;  // "videoUrl"

  bool operator==(const MarwenSettings&) const = default;
};

struct VideoItemSettings {
  bool IsNew = false;       // "isNew"
  bool ComingSoon = false;  // "comingSoon"

  bool operator==(const VideoItemSettings&) const = default;
};

// Where the cartoons' or the songs' videos are served from.
struct VideoSettings {
  std::string ServerUrl;                            // "serverUrl"
  std::map<std::string, VideoItemSettings> Videos;  // "videos"
  std::int32_t MinStartSeconds = 0;                 // "minStartSeconds"
  std::int32_t MinEndSeconds = 0;                   // "minEndSeconds"

  bool operator==(const VideoSettings&) const = default;
};

struct ServerSettings : Rarerar::Account::ServerSettingsBase {
  // "accountViewSettings"
  std::shared_ptr<Rarerar::Account::AccountViewSettings> AccountViewSettings;
  std::shared_ptr<App::OnboardingSettings> OnboardingSettings;  // "onboardingSettings"
  std::shared_ptr<VideoSettings> CartoonsSettings;              // "cartoonsSettings"
  std::shared_ptr<VideoSettings> SongsSettings;                 // "songsSettings"
  std::shared_ptr<App::UpdateSettings> UpdateSettings;          // "updateSettings"
  std::vector<Rarerar::Account::ABTestSet> TestSettings;        // "testSettings"
  // "localizationUpdateDetails"
  std::vector<Rarerar::Account::LocalizationUpdateDetails> LocalizationUpdateDetails;
  // "newVersionAvailableWindowSettings"
  std::shared_ptr<Rarerar::Account::WindowShowBaseSettings> NewVersionAvailableWindowSettings;
  std::shared_ptr<App::MarwenSettings> MarwenSettings;               // "marwenSettings"
  std::shared_ptr<GlobalPlatformSettings> PlatformSettings;          // "globalPlatformSettings"
  std::shared_ptr<Rarerar::Account::RateUsSettings> RateUsSettings;  // "rateUsSettings"
  std::shared_ptr<App::WordvaleSettings> WordvaleSettings;           // "wordvaleSettings"
  // "debugSettings": device id → its settings
  std::optional<std::map<std::string, Rarerar::Account::DebugSettings>> DebugSettings;
  // "touchPointsSettings"
  std::shared_ptr<Rarerar::Account::TouchPointsSettings> TouchPointsSettings;
  std::shared_ptr<App::LocalizationSettings> LocalizationSettings;  // "localizationSettings"

  // The first set of TestSettings with that name; none when there is none.
  const Rarerar::Account::ABTestSet* GetTestSet(const std::string& testSetName) const;
  // The option of `testName` for a user of that country, language and device type, the option
  // stored so far being `oldValue`: a forced option for `deviceId` in DebugSettings first;
  // otherwise by the first suitable test of the set (none without the set or a suitable test),
  // drawing a new option with the engine's random numbers only when there is no old one. A test
  // without options gives none.
  std::optional<std::string> GetTestOption(const std::string& testName,
                                           const std::string& countryCode,
                                           const std::string& language,
                                           const std::string& deviceType,
                                           const std::optional<std::string>& oldValue,
                                           const std::string& deviceId) const;

  bool operator==(const ServerSettings& other) const;
};

}  // namespace Velmoor::App
