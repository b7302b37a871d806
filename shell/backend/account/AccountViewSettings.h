#pragma once
// The parents' account window as the server settings describe it ("accountViewSettings").

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/backend/account/VersionSettings.h"

namespace Velmoor::Rarerar::Account {

struct AccountTabShowItemSettings {
  bool Enabled = false;       // "enabled"
  std::string EnabledAbTest;  // "enabledAbTest": the A/B test set whose option decides the tab

  bool operator==(const AccountTabShowItemSettings&) const = default;
};

// One of the maker's apps in the window's list.
struct AccountViewApplicationData {
  std::string Id;                  // "id"
  bool IsThisApplication = false;  // "isThisApplication"
  std::string BundleId;            // "bundleName"
  std::string CustomUrlSchema;     // "customUrlSchema"
  std::string Icon;                // "icon"
  std::string Title;               // "title"
  std::string Message;             // "message"
  std::string StoreUrl;            // "storeUrl"

  bool operator==(const AccountViewApplicationData&) const = default;
};

struct ShareAppLinksSettings {
  std::string AppUriInAppStore;     // "appUriInAppStore"
  std::string AppUriInPlayMarket;   // "appUriInPlayMarket"
  std::string AppUriInAmazonStore;  // "appUriInAmazonStore"

  // The store page of the app for the store the build is made for.
  const std::string& AppUri() const;

  bool operator==(const ShareAppLinksSettings&) const = default;
};

struct AccountViewSettings {
  bool CanShowApplicationList = false;                                 // "canShowApplicationList"
  std::vector<AccountViewApplicationData> Applications;                // "applications"
  std::map<std::string, AccountTabShowItemSettings> TabsShowSettings;  // "tabsShowSettings"
  std::shared_ptr<LoginProposalShowSettings> LoginProposal;            // "loginProposal"
  std::shared_ptr<ShareAppLinksSettings> ShareAppLinks;                // "shareAppLinks"
  std::string SupportUrl;                                              // "supportUrl"

  bool operator==(const AccountViewSettings& other) const;
};

}  // namespace Velmoor::Rarerar::Account
