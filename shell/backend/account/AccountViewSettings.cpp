#include "shell/backend/account/AccountViewSettings.h"

#include "shell/backend/account/SameRecord.h"
#include "shell/backend/account/StoreBuild.h"

namespace Velmoor::Rarerar::Account {

const std::string& ShareAppLinksSettings::AppUri() const {
  return StoreBuild::IsAmazonStore() ? AppUriInAmazonStore : AppUriInPlayMarket;
}

bool AccountViewSettings::operator==(const AccountViewSettings& other) const {
  return CanShowApplicationList == other.CanShowApplicationList &&
         Applications == other.Applications && TabsShowSettings == other.TabsShowSettings &&
         SameRecord(LoginProposal, other.LoginProposal) &&
         SameRecord(ShareAppLinks, other.ShareAppLinks) && SupportUrl == other.SupportUrl;
}

}  // namespace Velmoor::Rarerar::Account
