/*
 * Fills the promotional bar from the account's A/B option and carries a click through to the store
 * page. Init picks the app and hooks the button, Click reports and passes the parental gate where
 * needed, and Open reports again and opens the page. The chosen app, variant and reference are
 * kept from Init so that both reports carry the same values. The used flag is shared by all
 * controllers of the run.
 */
#include "shell/analytics/crosspromo/CrossPromoTopBarController.h"

#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/GameObject.h"
#include "shell/analytics/crosspromo/CrossPromoActionManager.h"
#include "shell/analytics/crosspromo/CrossPromoAnalytics.h"
#include "shell/analytics/crosspromo/CrossPromoAppsService.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/gate/ParentsWindows.h"

namespace Velmoor::Rarerar::CrossPromo {

using Quarn::Service::IService;

void CrossPromoTopBarController::Init(Platform::Ref<CrossPromoTopBarHierarchy> hierarchy,
                                      std::string reference) {
  hierarchy_ = std::move(hierarchy);
  if (!hierarchy_) return;
  // Shown first because an earlier HideBar may have switched the container off; every path that
  // finds no app ends in HideBar below.
  if (hierarchy_->CrossPromoContainer) hierarchy_->CrossPromoContainer->SetActive(true);
  hierarchy_->GameObject()->SetActive(true);
  reference_ = std::move(reference);
  if (!used_) {
    auto account = IService::GetOrNull<Account::AccountBase>();
    auto service = IService::GetOrNull<CrossPromoAppsService>();
    std::optional<std::string> option =
        account ? account->GetAbTestSelectedOptionBySetName(AbTestSetName) : std::nullopt;
    if (service && option && !option->empty()) {
      const std::size_t underscore = option->find('_');
      // An option without an underscore gets the variant "Hide" and names no apps, so the bar is
      // hidden; "b_{A;B}" gives the variant "b".
      variant_ = underscore == std::string::npos ? "Hide" : option->substr(0, underscore);
      std::vector<Account::CrossPromoApp> apps = service->GetPromoAppsByAbTest(*option);
      if (!apps.empty()) {
        app_ = apps.front();
        if (hierarchy_->CrossPromoText) hierarchy_->CrossPromoText->SetKey(app_->TopBarTid);
        if (hierarchy_->CrossPromoButtonText && !app_->TopBarButtonTid.empty())
          hierarchy_->CrossPromoButtonText->SetKey(app_->TopBarButtonTid);
        if (hierarchy_->CrossPromoButton) {
          // The button may outlive the controller, so the listener holds it weakly. The controller
          // must be owned by a shared_ptr, otherwise weak is empty and clicks do nothing.
          const std::weak_ptr<CrossPromoTopBarController> weak = weak_from_this();
          hierarchy_->CrossPromoButton->OnClick().AddListener([weak] {
            if (auto self = weak.lock()) self->Click();
          });
        }
        return;
      }
    }
  }
  HideBar();
}

void CrossPromoTopBarController::HideBar() {
  if (hierarchy_ && hierarchy_->CrossPromoContainer)
    hierarchy_->CrossPromoContainer->SetActive(false);
}

void CrossPromoTopBarController::Click() {
  if (!app_) return;
  if (auto analytics = CrossPromoAnalytics())
    analytics->TrackCrossPromoAppButtonClicked(reference_, app_->AppId, variant_);
  if (!CrossPromoActionManager::IsParentalGateRequired(*app_)) {
    Open();
    return;
  }
  // The gate's answer can come after the menu has closed; the weak pointer then drops it and
  // nothing opens.
  const std::weak_ptr<CrossPromoTopBarController> weak = weak_from_this();
  CallParents::ParentsWindows::RunAfterGate(CallParents::CallParentsReference::CrossPromoTopBar,
                                            [weak] {
                                              if (auto self = weak.lock()) self->Open();
                                            });
}

// Reads app_ unchecked, so it may be reached only through Click, which returns early without an
// app. The flag hides this bar at once; other bars read it in their next Init.
void CrossPromoTopBarController::Open() {
  used_ = true;
  HideBar();
  if (auto analytics = CrossPromoAnalytics())
    analytics->TrackCrossPromoAppOpened(reference_, app_->AppId, variant_);
  CrossPromoActionManager::OpenUrlOrWindow(*app_, reference_);
}

}  // namespace Velmoor::Rarerar::CrossPromo
