#include "shell/backend/commands/RemoteCommandGetSettings.h"

#include "framework/core/logging/LogUtil.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/commands/LoginReply.h"
#include "shell/backend/commands/RemoteCommandGetSettingsAndLogin.h"

namespace Velmoor::App {

std::optional<Platform::Net::HttpRequest> RemoteCommandGetSettings::CreateRequest() {
  const std::string url =
      RequestUrl("ak/userservice/api/settings", RemoteCommandGetSettingsAndLogin::SettingsQuery());
  if (url.empty()) return std::nullopt;
  return CreateHttpRequest(url, "GET", true, true);
}

void RemoteCommandGetSettings::ProcessCommand() {
  FunvaleRemoteCommandBase::ProcessCommand();
  std::string error;
  std::optional<SettingsData> settings = LoginReply::ReadSettings(GetJsonResult(), error);
  if (!settings) {
    FailParsing(error);
    return;
  }
  if (settings->deviceSettings)
    Account()->ServerSettingsSetting().SetValue(settings->deviceSettings);
  if (settings->crossPromoApps)
    Account()->CrossPromoApps().SetValue(
        std::make_shared<std::vector<Rarerar::Account::CrossPromoApp>>(*settings->crossPromoApps));
}

}  // namespace Velmoor::App
