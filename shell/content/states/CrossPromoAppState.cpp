/*
 * On start the state looks up the promoted app, builds one property map, reports the click with it
 * and passes three callbacks to the parental gate. The callbacks hold copies of that map, so the
 * gate's outcome carries the same values as the click even when the state has gone. Whether the
 * app is installed is settled once, before the gate opens, and the success callback acts on that
 * answer.
 */
#include "shell/content/states/CrossPromoAppState.h"

#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Application.h"
#include "shell/analytics/crosspromo/CrossPromoActionManager.h"
#include "shell/analytics/crosspromo/CrossPromoAnalytics.h"
#include "shell/analytics/crosspromo/CrossPromoAppsService.h"
#include "shell/analytics/crosspromo/ExternalAppsOperations.h"
#include "shell/app/services/IParentalGate.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/gate/GateAnalytics.h"

namespace Velmoor::App {

namespace {

using Rarerar::CrossPromo::ExternalAppConfig;
using Rarerar::CrossPromo::ExternalAppOperationResult;
using Rarerar::CrossPromo::ExternalAppsOperations;

// The argument is an app id such as "stories", and the result is the text used as the value of an
// analytics property.
std::string InstallStatus(const Rarerar::CrossPromo::CrossPromoAppsService& service,
                          const char* appId) {
  return service.IsAppInstalledByUrlScheme(appId) ? "Installed" : "NotInstalled";
}

std::shared_ptr<Rarerar::CallParents::IGateAnalytics> GateAnalytics() {
  return Quarn::Service::IService::GetOrNull<Rarerar::CallParents::IGateAnalytics>();
}

}  // namespace

// The match is exact and case-sensitive: "wqk" gives "WQK", while "Wqk" gives "unknown".
std::string CrossPromoAppState::GetAppNameForAnalytic(const std::string& appId) {
  if (appId == "stories") return "KT";
  if (appId == "wqk") return "WQK";
  return "unknown";
}

void CrossPromoAppState::OpenAfterParentalGate(bool useParentalGate, Base::Action<> onSuccess,
                                               Base::Action<> onWrongAnswer,
                                               Base::Action<> onClosed) {
  if (!useParentalGate) {
    if (onSuccess) onSuccess();
    return;
  }
  auto gate = Quarn::Service::IService::GetOrNull<IParentalGate>();
  // A missing gate takes the closed path, not the success path, so the caller still gets an answer
  // and its state can end instead of waiting forever.
  if (!gate) {
    Quarn::LogUtil::LogError("[CrossPromoAppState] no parental gate: nothing opens");
    if (onClosed) onClosed();
    return;
  }
  gate->ShowParentalGate(std::move(onSuccess), std::move(onWrongAnswer), std::move(onClosed),
                         CallParentsReference::CrossPromoWagon);
}

void CrossPromoAppState::OnStop() {
  if (auto ui = UI()) ui->FadeOutAll();
}

void CrossPromoAppState::TryStartExternalApplication() {
  const Platform::Ref<CrossPromoContent> content = TypedContent();
  auto* service = Rarerar::CrossPromo::CrossPromoAppsService::Instance();
  // A value here means that content and service are set too, which is why the code below
  // dereferences both without testing them again.
  const auto app = content && service ? service->GetCrossPromoApp(content->AppId()) : std::nullopt;
  if (!app) {
    EndSelf();
    return;
  }
  // Both install statuses are sent whichever wagon was pressed. For the id "wqk" with only
  // "stories" installed, the map holds Wagon "WQK", KT_InstallStatus "Installed" and
  // WQK_InstallStatus "NotInstalled".
  properties_ = {{"Wagon", GetAppNameForAnalytic(content->AppId())},
                 {"KT_InstallStatus", InstallStatus(*service, "stories")},
                 {"WQK_InstallStatus", InstallStatus(*service, "wqk")}};
  // Analytics are optional: without them the click goes unreported and the gate is still asked.
  if (auto analytics = Rarerar::CrossPromo::CrossPromoAnalytics())
    analytics->TrackEvent(ClickedEvent, properties_);

  const std::string* scheme = Rarerar::Account::CrossPromoApp::GetUrlScheme();
  const ExternalAppConfig config{app->BundleId, scheme ? *scheme : std::string()};
  const std::string names =
      "bundleId:" + config.BundleId + " queryScheme:" + config.CustomQueryScheme;
  const bool installed =
      ExternalAppsOperations::IsExternalAppInstalled(config) == ExternalAppOperationResult::Ok;
  Quarn::LogUtil::Log(*this, installed ? "Application " + names + " is installed"
                                       : "Parental gate for opening application " + names);
  const std::weak_ptr<CrossPromoAppState> weak =
      std::dynamic_pointer_cast<CrossPromoAppState>(shared_from_this());
  const std::map<std::string, std::string> properties = properties_;
  const std::string url = app->GetUrl();
  // Outlives the state: a gate closed after the state went still knows it was solved.
  auto solved = std::make_shared<bool>(false);
  OpenAfterParentalGate(
      true,
      [weak, properties, installed, config, names, url, solved] {
        *solved = true;
        if (auto analytics = GateAnalytics())
          analytics->TrackParentalGateCompleted(CallParentsReference::CrossPromoWagon, properties);
        // The state ends before anything is opened. The launch below uses only captured copies, so
        // it goes ahead even when the weak pointer no longer gives a state.
        if (auto self = weak.lock()) {
          self->gateSolved_ = true;
          self->EndSelf();
        }
        if (installed) {
          ExternalAppsOperations::RunExternalApp(config);
          return;
        }
        Quarn::LogUtil::Log("[CrossPromoAppState] Opening URL store for application " + names);
        Rarerar::CrossPromo::CrossPromoActionManager::OpenStoreUrl(url);
      },
      [weak, properties] {
        if (auto analytics = GateAnalytics())
          analytics->TrackParentalGateError(CallParentsReference::CrossPromoWagon, properties);
        if (auto self = weak.lock()) self->EndSelf();
      },
      [weak, properties, solved] {
        // The success callback has already reported the outcome and ended the state, so a close
        // that follows it must not add a second event.
        if (*solved) return;
        if (auto analytics = GateAnalytics())
          analytics->TrackParentalGateClosed(CallParentsReference::CrossPromoWagon, properties);
        if (auto self = weak.lock()) self->EndSelf();
      });
}

}  // namespace Velmoor::App
