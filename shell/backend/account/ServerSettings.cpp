/*
 * Chooses a user's A/B option from the server's settings and compares whole settings records by
 * value. GetTestOption goes through its sources in a fixed order: an option forced for the device,
 * an old option known to a "Debug" test, then the first suitable test with its override,
 * replacements, default and random draw. Nothing is stored here, so a drawn option lasts only if
 * the caller passes it back as the old value. Records held by pointer go through SameRecord, since
 * a plain == on the pointers would compare addresses.
 */
#include "shell/backend/account/ServerSettings.h"

#include <algorithm>

#include "platform/engine/Random.h"
#include "shell/backend/account/SameRecord.h"

namespace Velmoor::App {

using Rarerar::Account::ABTest;
using Rarerar::Account::ABTestSet;
using Rarerar::Account::SameRecord;

bool UpdateSettings::operator==(const UpdateSettings& o) const {
  return UpdateURL == o.UpdateURL &&
         NewVersionAvaliableInAppStore == o.NewVersionAvaliableInAppStore &&
         DontWaitForNewSettings == o.DontWaitForNewSettings &&
         SameRecord(LastVersionAvailableInAppStore, o.LastVersionAvailableInAppStore);
}

// The pointer leads into TestSettings, so it holds only until that vector is changed or destroyed.
const ABTestSet* ServerSettings::GetTestSet(const std::string& testSetName) const {
  for (const ABTestSet& set : TestSettings)
    if (set.TestSetName == testSetName) return &set;
  return nullptr;
}

std::optional<std::string> ServerSettings::GetTestOption(const std::string& testName,
                                                         const std::string& countryCode,
                                                         const std::string& language,
                                                         const std::string& deviceType,
                                                         const std::optional<std::string>& oldValue,
                                                         const std::string& deviceId) const {
  // This runs before the set is looked up, so an option can be forced even for a test that has no
  // set. An empty forced text counts as not forced.
  if (DebugSettings) {
    const auto device = DebugSettings->find(deviceId);
    if (device != DebugSettings->end()) {
      const auto forced = device->second.ABTestSettings.find(testName);
      if (forced != device->second.ABTestSettings.end() && !forced->second.empty())
        return forced->second;
    }
  }
  const ABTestSet* set = GetTestSet(testName);
  if (set == nullptr) return std::nullopt;
  const bool hasOld = oldValue && !oldValue->empty();
  if (hasOld) {
    // The whole set is searched before country, language or device count: an old "B" found in a
    // "Debug" test is kept even if the user's own test has an override.
    for (const ABTest& test : set->Tests) {
      const bool debug = std::find(test.CountryCodes.begin(), test.CountryCodes.end(), "Debug") !=
                         test.CountryCodes.end();
      if (debug && test.HasOption(*oldValue)) return oldValue;
    }
  }
  const ABTest* chosen = nullptr;
  for (const ABTest& test : set->Tests) {
    if (test.IsSuitableForCountry(countryCode) && test.IsSuitableForLanguage(language) &&
        test.IsSuitableForDevice(deviceType)) {
      chosen = &test;
      break;
    }
  }
  // An old option does not help here: without a suitable test the answer is none.
  if (chosen == nullptr) return std::nullopt;
  if (!chosen->OverrideTestOption.empty()) return chosen->OverrideTestOption;
  if (hasOld) {
    for (const auto& replace : chosen->SelectiveReplaceTestOptions)
      if (replace.SourceTestOption == *oldValue) return replace.TargetTestOption;
    // An old option without a replacement stays, even if the chosen test does not list it.
    return oldValue;
  }
  // With a chance of 30, draws of 0 to 29 take the default; 30 to 99 go on to the draw among
  // TestOptions.
  if (!chosen->DefaultOption.empty() && chosen->DefaultOptionChance > 0 &&
      Platform::Random::Range(0, 100) < chosen->DefaultOptionChance)
    return chosen->DefaultOption;
  // A test without options has nothing to draw from.
  if (chosen->TestOptions.empty()) return std::nullopt;
  return chosen->TestOptions[static_cast<std::size_t>(
      Platform::Random::Range(0, static_cast<int>(chosen->TestOptions.size())))];
}

// A member added to the struct must be added here too, or a change in it goes unnoticed.
bool ServerSettings::operator==(const ServerSettings& o) const {
  return SameRecord(AccountViewSettings, o.AccountViewSettings) &&
         SameRecord(OnboardingSettings, o.OnboardingSettings) &&
         SameRecord(CartoonsSettings, o.CartoonsSettings) &&
         SameRecord(SongsSettings, o.SongsSettings) &&
         SameRecord(UpdateSettings, o.UpdateSettings) && TestSettings == o.TestSettings &&
         LocalizationUpdateDetails == o.LocalizationUpdateDetails &&
         SameRecord(NewVersionAvailableWindowSettings, o.NewVersionAvailableWindowSettings) &&
         SameRecord(MarwenSettings, o.MarwenSettings) &&
         SameRecord(PlatformSettings, o.PlatformSettings) &&
         SameRecord(RateUsSettings, o.RateUsSettings) &&
         SameRecord(WordvaleSettings, o.WordvaleSettings) && DebugSettings == o.DebugSettings &&
         SameRecord(TouchPointsSettings, o.TouchPointsSettings) &&
         SameRecord(LocalizationSettings, o.LocalizationSettings);
}

}  // namespace Velmoor::App
