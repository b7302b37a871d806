#include "shell/backend/commands/RemoteCommandUserLogin.h"

#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/account/DeviceIdHelper.h"
#include "shell/backend/account/StoreBuild.h"
#include "shell/backend/remote/RemoteCommandUtils.h"

namespace Velmoor::Rarerar::Remote::detail {

namespace {
nlohmann::json TextOrNull(const std::optional<std::string>& text) {
  return text ? nlohmann::json(*text) : nlohmann::json();
}
}  // namespace

nlohmann::json LoginRecord(Account::AccountBase& account, Account::AuthInfoProvider& authInfo) {
  nlohmann::json deviceProperties = {{"osFamily", "Android"},
                                     {"osVersion", Platform::SystemInfo::OperatingSystem()},
                                     {"model", Platform::SystemInfo::DeviceModel()},
                                     {"idfv", ""},
                                     {"adid", ""},
                                     {"android_id", Account::DeviceIdHelper::AndroidId()}};
  if (const std::optional<std::string>& appsFlyerId = account.AppsFlyerId().Value();
      appsFlyerId && !appsFlyerId->empty())
    deviceProperties["af_id"] = *appsFlyerId;
  nlohmann::json analyticProperties;
  if (const std::shared_ptr<Account::LinkSourceData>& link = account.LinkSourceData().Value())
    analyticProperties = {{"link_source", link->Source}, {"link_sub", link->Sub}};
  return {
      {"deviceId", RemoteCommandUtils::Encrypt(authInfo.DeviceId())},
      {"isClientGeneratedId", Account::DeviceIdHelper::IsClientGeneratedId()},
      {"appVersion", Platform::Application::Version()},
      {"language", account.Language()},
      {"store", Account::StoreBuild::StoreName()},
      {"actualInternalCampaignId",
       TextOrNull(RemoteCommandUtils::GetActualInternalCampaignId(account.DynamicLink().Value()))},
      {"deviceProperties", deviceProperties},
      {"iadProperties", nullptr},
      {"analyticProperties", analyticProperties},
  };
}

}  // namespace Velmoor::Rarerar::Remote::detail
