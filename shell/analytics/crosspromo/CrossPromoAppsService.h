#pragma once
// Which of the maker's other apps to promote: by the device's region (its settings entry, else
// the "default" one), by an A/B option ("variant_{A;B}"), and by whether they are installed. The
// apps themselves are the account's stored CrossPromoApps; every query reads the account's
// current settings. Reached through the permanent layer or Instance.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "shell/analytics/crosspromo/ExternalAppsOperations.h"
#include "shell/backend/account/CrossPromoApp.h"

namespace Velmoor::Rarerar::Account {
class AccountBase;
}

namespace Velmoor::Rarerar::CrossPromo {

using Account::CrossPromoApp;
using Account::CrossPromoSettings;

class CrossPromoAppsService : public Quarn::Service::ServiceBase {
 public:
  static constexpr const char* DefaultRegion = "default";

  CrossPromoAppsService();
  ~CrossPromoAppsService() override;
  static CrossPromoAppsService* Instance() noexcept { return instance_; }

  std::optional<CrossPromoApp> GetCrossPromoApp(const std::string& appId) const;
  // The first entry listing the region, ignoring letter case.
  std::optional<CrossPromoSettings> GetRegionApps(const std::string& region) const;
  std::optional<CrossPromoSettings> GetCrossPromoSettings();
  std::vector<CrossPromoApp> GetPromoApps(bool checkInstall,
                                          const std::vector<std::string>* availableApps);
  std::vector<CrossPromoApp> GetPromoAppsByAbTest(const std::string& option) const;
  ExternalAppConfig GetConfigForApp(const std::string& appId) const;
  bool IsAppInstalledByUrlScheme(const std::string& appId) const;
  bool IsAppInstalledByAppId(const std::string& appName) const;
  std::optional<std::vector<CrossPromoApp>> GetCrossPromoForWindow();

  // The device's region code from its locale ("pt-BR" gives "BR"; none gives "").
  static std::string DeviceRegion();

  std::optional<std::string> LogName() const override;
  std::optional<Platform::Color> LogColor() const override;

 private:
  std::shared_ptr<Account::AccountBase> Account() const;
  const std::optional<CrossPromoSettings>& DefaultEntry();

  bool defaultLooked_ = false;
  std::optional<CrossPromoSettings> default_;
  static inline CrossPromoAppsService* instance_ = nullptr;
};

}  // namespace Velmoor::Rarerar::CrossPromo
