/*
 * Turns raw values of the platform settings into what callers use: a store address, optional dates
 * and a pair of update texts. Both dates go through one conversion, which gives none for a missing
 * or unusable number. The comparisons pass records held by shared pointer to SameRecord and use ==
 * on members held by value.
 */
#include "shell/backend/account/GlobalPlatformSettings.h"

#include "base/Errors.h"
#include "shell/backend/account/SameRecord.h"
#include "shell/backend/account/StoreBuild.h"

namespace Velmoor::App {

using Rarerar::Account::SameRecord;

namespace {
std::optional<Base::DateTime> FromMilliseconds(const std::optional<std::int64_t>& ms) {
  if (!ms) return std::nullopt;
  // A number outside DateTime's range is caught here and ends like a missing one; 86400000 gives
  // 1970-01-02 00:00 UTC.
  try {
    return Base::DateTime::FromUnixTimeMilliseconds(*ms);
  } catch (const Base::ArgumentOutOfRangeException&) {
    return std::nullopt;
  }
}
}  // namespace

// The reference points into this record, so it is valid only while the record lives.
const std::string& UpdatePlatformSettings::AppUriInStore() const {
  return Rarerar::Account::StoreBuild::IsAmazonStore() ? AppUriInAmazonStore : AppUriInPlayMarket;
}

std::optional<Base::DateTime> UpdatePlatformSettings::CurrentUpdateTime() const {
  return FromMilliseconds(CurrentUpdateDateMs);
}

std::optional<Base::DateTime> UpdatePlatformSettings::NextUpdateDate() const {
  return FromMilliseconds(NextUpdateTimeMs);
}

std::vector<std::string> UpdatePlatformSettings::GetLocalizedUpdateDetails(
    const std::string& language) const {
  if (UpdateLocalizedDetails) {
    // Languages form the outer loop, so list order does not let English win: for "German" and the
    // entries English, German, the German texts are returned. Without a German entry the second
    // pass finds the English one.
    for (const std::string& wanted : {language, std::string("English")})
      for (const Rarerar::Account::UpdateDetails& details : *UpdateLocalizedDetails)
        if (details.Lang == wanted) return {details.Upcoming, details.Past};
  }
  return {std::string(), std::string()};
}

bool ParentalAreaSettings::operator==(const ParentalAreaSettings& o) const {
  return PrivacyPolicyUrl == o.PrivacyPolicyUrl && TermsOfUseUrl == o.TermsOfUseUrl &&
         FacebookUrl == o.FacebookUrl && YoutubeUrl == o.YoutubeUrl &&
         InstagramUrl == o.InstagramUrl && SiteUrl == o.SiteUrl && HelpUrl == o.HelpUrl &&
         SameRecord(ShareAppLinks, o.ShareAppLinks) && SameRecord(Tabs, o.Tabs) &&
         CrossPromoAppIDs == o.CrossPromoAppIDs;
}

bool GlobalPlatformSettings::operator==(const GlobalPlatformSettings& o) const {
  return SameRecord(CrossPromoAppsWindowSettings, o.CrossPromoAppsWindowSettings) &&
         SameRecord(UpdatePlatformSettings, o.UpdatePlatformSettings) &&
         SameRecord(ParentalAreaSettings, o.ParentalAreaSettings) &&
         SameRecord(NotificationSettings, o.NotificationSettings) &&
         CrossPromoSettings == o.CrossPromoSettings &&
         SameRecord(CallParentsSettings, o.CallParentsSettings) &&
         SameRecord(GameContentSettings, o.GameContentSettings) &&
         BundleSettings == o.BundleSettings &&
         SameRecord(NavigationSettings, o.NavigationSettings) &&
         SameRecord(WagonAutoLoadSettings, o.WagonAutoLoadSettings);
}

}  // namespace Velmoor::App
