#include "shell/backend/commands/RemoteCommandGetSettingsAndLogin.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"
#include "platform/net/Url.h"
#include "platform/tween/Tweens.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/remote/BackendAnalytics.h"

namespace Velmoor::App {

using Quarn::Service::IService;
using Rarerar::Remote::IBackendAnalytics;

namespace {
std::shared_ptr<IBackendAnalytics> Analytics() { return IService::GetOrNull<IBackendAnalytics>(); }
}  // namespace

std::string RemoteCommandGetSettingsAndLogin::SettingsQuery() {
  return "platform=Android&version=" + Platform::Net::Escape(Platform::Application::Version()) +
         "&test=False";
}

std::optional<Platform::Net::HttpRequest> RemoteCommandGetSettingsAndLogin::CreateRequest() {
  std::optional<Platform::Net::HttpRequest> request = LoginRequest(
      RequestUrl(ServicePrefix() + "/userservice/api/v6/login", SettingsQuery()), false);
  if (request && !loadingTimerTween_) {
    loadingTimerTween_ = Platform::Tweens::DelayedCall(5.0f, [] {
      if (auto analytics = Analytics())
        analytics->TrackLoadingStep("LoadingGetSettingsAndLogin5SecWarning", {});
    });
  }
  return request;
}

void RemoteCommandGetSettingsAndLogin::StopTimer() {
  if (loadingTimerTween_) loadingTimerTween_.Kill();
}

void RemoteCommandGetSettingsAndLogin::ReportReceived() {
  if (auto analytics = Analytics())
    analytics->TrackLoadingStep("LoadingGetSettingAndLoginReceived",
                                {{"Success", IsDone() ? "True" : "False"}});
}

void RemoteCommandGetSettingsAndLogin::ProcessCommand() {
  StopTimer();
  ReportReceived();
  ReadAccessToken();
  ProcessReply();
}

void RemoteCommandGetSettingsAndLogin::ProcessReply() {
  std::string error;
  std::optional<GetSettingsAndLoginResponseData> reply = LoginReply::Read(GetJsonResult(), error);
  if (!reply) {
    Quarn::LogUtil::LogError(*this, "ParsingError: " + error);
    SetParsingError();
    return;
  }
  ProcessData(std::move(*reply));
}

void RemoteCommandGetSettingsAndLogin::ProcessData(GetSettingsAndLoginResponseData reply) {
  const std::shared_ptr<FunvaleAccount> account = Account();
  const std::shared_ptr<UserServerData>& stored = account->UserRecord();
  const std::shared_ptr<Rarerar::Account::ABTestOptionList> local =
      account->ABTestSelectedOptions().Value();
  if (stored && stored->UserId == reply.user->UserId && local && !local->empty() &&
      reply.user->SelectedABTestOptionIds)
    reply.user->SelectedABTestOptionIds = *local;

  account->UserServerData().SetValue(reply.user);
  if (reply.settings->deviceSettings)
    account->ServerSettingsSetting().SetValue(reply.settings->deviceSettings);
  if (reply.settings->crossPromoApps)
    account->CrossPromoApps().SetValue(
        std::make_shared<std::vector<Rarerar::Account::CrossPromoApp>>(
            *reply.settings->crossPromoApps));

  const std::optional<std::string>& language = account->GameLanguage().Value();
  if (language && Quarn::Engine::Localization::Localizator::GetLanguage(*language))
    Quarn::Engine::Localization::Localizator::Initialize(*language);
  if (!account->ABTestSelectedOptions().Value() && reply.user->SelectedABTestOptionIds)
    account->ABTestSelectedOptions().SetValue(
        std::make_shared<Rarerar::Account::ABTestOptionList>(*reply.user->SelectedABTestOptionIds));

  ReadChildAgeUserProperties(*reply.user);
  CheckAbTestOptions();

  if (auto analytics = Analytics()) {
    analytics->TrackInstallDetailsAndIsp();
    analytics->TrackAbTestsDetails("menu_games_order", "MainMenuABTests");
    analytics->TrackPing(Ping());
  }
  account->ProductSectionReceived().Raise(Rarerar::Account::ProductSection::Funvale);
  if (auto onboarding = IService::GetOrNull<Rarerar::Remote::IOnboardingStatus>())
    onboarding->UpdateStatusAfterUserLoad(false);
  if (auto tutorial = IService::GetOrNull<Rarerar::Remote::ITutorialStatus>())
    tutorial->UpdateStatusAfterUserLoad();
  if (auto pushRequest = IService::GetOrNull<Rarerar::Remote::IPushRequestStatus>())
    pushRequest->UpdateStatusAfterUserLoad();
  if (auto push = IService::GetOrNull<Rarerar::Remote::IPushMessaging>())
    push->InitPushNotifications();
}

std::optional<Platform::Net::HttpRequest> RemoteCommandStartup::CreateRequest() {
  return LoginRequest(RequestUrl("gate/v7/startup"), true);
}

void RemoteCommandStartup::FillRequestData(nlohmann::json& data) {
  RemoteCommandGetSettingsAndLogin::FillRequestData(data);
  data["platform"] = "Android";
  data["version"] = Platform::Application::Version();
  data["test"] = false;
  data["install_id"] = AuthInfo()->InstallId();
  data["os_family"] = "Android";
  data["os_version"] = Platform::SystemInfo::OperatingSystem();
  data["model"] = "Android Mobile";
}

void RemoteCommandStartup::ProcessCommand() {
  ReportReceived();
  ProcessReply();
}

}  // namespace Velmoor::App
