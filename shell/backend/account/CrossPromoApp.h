#pragma once
// The maker's other apps offered in the cross-promotion ("crossPromoApps" of the settings reply,
// stored as "Account.CrossPromoApps") and where they are promoted.

#include <cstdint>
#include <string>
#include <vector>

namespace Velmoor::Rarerar::Account {

struct CrossPromoApp {
  std::string AppId;                // "appID"
  std::string BundleId;             // "bundleId"
  std::string AppIcon;              // "appIcon", an image address
  std::string AppURLInAppleStore;   // "appURLInAppleStore"
  std::string AppURLInPlayMarket;   // "appURLInPlayMarket"
  std::string AppURLInAmazonStore;  // "appURLInAmazonStore"
  std::string CoverImage;           // "coverImage", an image address
  std::string Name;                 // "name"
  std::string Description;          // "description"
  std::string Button;               // "button"
  std::string IOSUrlScheme;         // "iosurlScheme"
  std::string AppIconSquare;        // "appIconSquare", an image address
  std::string TopBarTid;            // "topBarTid"
  std::string TopBarButtonTid;      // "topBarButtonTid"
  // Local files of the downloaded images; not sent by the server, stored under these names.
  std::string IconPath;
  std::string CoverPath;
  std::string IconSquarePath;

  // The store page for the store the build is made for.
  const std::string& GetUrl() const;
  // None on this platform.
  static const std::string* GetUrlScheme() { return nullptr; }

  bool operator==(const CrossPromoApp&) const = default;
};

struct CrossPromoSettings {
  std::vector<std::string> CountryCodes;  // "countryCodes"
  std::vector<std::string> AppIDs;        // "appIDs"

  bool operator==(const CrossPromoSettings&) const = default;
};

// The cross-promotion window of the platform settings.
struct CrossPromoAppsWindowSettings {
  bool Enable = false;                    // "enable"
  std::int32_t SessionsCountToShow = 0;   // "sessionsCountToShow"
  std::int32_t StartShowFromSession = 0;  // "startShowFromSession"
  float TimeToChangeApp = 0;              // "timeToChangeApp"
  std::vector<std::string> AppIDs;        // "apps"

  bool operator==(const CrossPromoAppsWindowSettings&) const = default;
};

}  // namespace Velmoor::Rarerar::Account
