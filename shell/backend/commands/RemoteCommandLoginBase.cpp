#include "shell/backend/commands/RemoteCommandLoginBase.h"

#include "base/Parse.h"
#include "framework/core/logging/LogUtil.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/remote/BackendAnalytics.h"
#include "shell/backend/remote/FunvaleRemoteService.h"
#include "shell/backend/remote/RemoteCommandUtils.h"

namespace Velmoor::App {

using Quarn::Service::IService;

RemoteCommandLoginBase::RemoteCommandLoginBase() = default;

std::shared_ptr<FunvaleAccount> RemoteCommandLoginBase::Account() const {
  return std::dynamic_pointer_cast<FunvaleAccount>(AccountOfUser());
}

std::optional<Platform::Net::HttpRequest> RemoteCommandLoginBase::LoginRequest(
    const std::string& url, bool addJwtToken) {
  if (url.empty() || !AccountOfUser()) return std::nullopt;
  Platform::Net::HttpRequest request = CreateHttpRequest(url, "POST", true, addJwtToken);
  nlohmann::json data;
  FillRequestData(data);
  request.body = SerializeJson(data);
  Quarn::LogUtil::Log(*this, Rarerar::Remote::RemoteCommandUtils::DumpRequest(request));
  return request;
}

void RemoteCommandLoginBase::FillRequestData(nlohmann::json& data) {
  RemoteCommandUserLogin::FillRequestData(data);
  const std::shared_ptr<Rarerar::Account::ABTestOptionList>& options =
      AccountOfUser()->ABTestSelectedOptions().Value();
  data["abTests"] = options ? Base::Json::ToJson(*options) : nlohmann::ordered_json();
  const std::optional<std::string> email = AuthInfo()->AccountEmail();
  data["email"] = AuthInfo()->LoggedIn() && email ? *email : std::string();
}

void RemoteCommandLoginBase::ReadChildAgeUserProperties(const UserServerData& user) {
  const std::shared_ptr<FunvaleAccount> account = Account();
  std::string text;
  if (!user.TryGetUserProperty("difficultySet", text)) {
    if (account->ChildAgeSetted().Value())
      if (auto remote = std::dynamic_pointer_cast<FunvaleRemoteService>(Service()))
        remote->UserPropertiesChildAge();
    return;
  }
  std::int32_t age = 0;
  if (!Base::TryParseInt32(text, age)) return;
  const std::optional<float>& stored = account->ChildAgeSetted().Value();
  if (stored && *stored == static_cast<float>(age)) return;
  account->CommandSetChildAge(static_cast<float>(age), false);
}

void RemoteCommandLoginBase::CheckAbTestOptions() {
  const std::shared_ptr<FunvaleAccount> account = Account();
  bool anyChanged = false;
  bool loginChanged = false;
  for (std::string_view set : AbTestSets) {
    const bool changed = account->CheckAbTestOption(std::string(set));
    anyChanged = anyChanged || changed;
    if (changed && set == Rarerar::Account::ServerSettingsBase::ShowAccountLoginInMainMenuAbTest)
      loginChanged = true;
  }
  if (!anyChanged) return;
  if (loginChanged)
    if (auto analytics = IService::GetOrNull<Rarerar::Remote::IBackendAnalytics>())
      analytics->TrackShowAccountLoginInMainMenuAbTest(
          account
              ->GetAbTestId(Rarerar::Account::ServerSettingsBase::ShowAccountLoginInMainMenuAbTest)
              .value_or(std::string()));
  if (auto remote = Service()) remote->ScheduleUserUpdate();
}

}  // namespace Velmoor::App
