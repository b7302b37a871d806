/*
 * Opens the login window with a layout chosen from a custom id, the A/B option and the screen
 * orientation, and keeps it in window_ until it closes. Show creates the form and subscribes to
 * its Closed event, which clears window_ and then runs the caller's callback. The remaining calls
 * act on the open window and do nothing without one; nothing is remembered for the next window.
 */
#include "shell/backend/login/LoginViewPresenter.h"

#include "framework/core/services/IService.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/AbTestsHelper.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/login/LoginAccountV3WindowController.h"
#include "shell/backend/login/LoginAnalytics.h"

namespace Velmoor::Rarerar::Account {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

const Table& Portrait() {
  static const Table table{
      {"Preland", "Prefabs/UI/Account/AccountLoginViewPortraitPreland"},
      {"Standard", "Prefabs/UI/Account/AccountLoginViewPortraitFullscreen"},
      {"FullScreen", "Prefabs/UI/Account/AccountLoginViewPortraitFullscreen"},
      {"FreeWorksheets", "Prefabs/UI/Account/AccountLoginViewLandscapeFreeWorksheets"}};
  return table;
}

const Table& Landscape() {
  static const Table table{
      {"Standard", "Prefabs/UI/Account/AccountLoginViewLandscapeFullscreen"},
      {"FullScreen", "Prefabs/UI/Account/AccountLoginViewLandscapeFullscreen"},
      {"FreeWorksheets", "Prefabs/UI/Account/AccountLoginViewLandscapeFreeWorksheets"}};
  return table;
}

}  // namespace

LoginViewPresenter::~LoginViewPresenter() { Close(); }

std::string LoginViewPresenter::ViewPath(const std::string& viewId, bool landscape) {
  const Table& table = landscape ? Landscape() : Portrait();
  auto found = table.find(viewId);
  // Both tables must keep a "Standard" entry, or at() throws. "Preland" exists only for portrait,
  // so in landscape it resolves to AccountLoginViewLandscapeFullscreen.
  return found != table.end() ? found->second : table.at(StandardViewId);
}

void LoginViewPresenter::Show(const std::string& reference, std::string viewId,
                              Base::Action<> closed) {
  // Stored even if a window is open and the call below returns at once. An empty id replaces an
  // earlier one and lets the option decide again.
  customViewId_ = std::move(viewId);
  Show(reference, std::move(closed));
}

void LoginViewPresenter::Show(const std::string& reference, Base::Action<> closed) {
  // The `closed` of such a call is neither kept nor run.
  if (window_) return;
  using Quarn::Service::IService;
  std::optional<std::string> option;
  if (auto account = IService::GetOrNull<AccountBase>())
    option = account->GetAbTestSelectedOptionBySetName(ABTestName);
  // Reports the account's option even when a custom id overrides it below.
  if (auto analytics = LoginAnalytics()) analytics->TrackLoginABTests(option.value_or(""));

  std::string viewId = StandardViewId;
  if (customViewId_ && !customViewId_->empty())
    viewId = *customViewId_;
  else if (auto name = AbTestsHelper::GetAbTestName(option); name && !name->empty())
    viewId = *name;
  auto orientation = IService::GetOrNull<App::UiOrientationService>();
  // Without an orientation service the layout is landscape.
  const bool landscape = !orientation || orientation->CurrentOrientation() ==
                                             App::UiOrientationService::Orientation::Landscape;

  App::AppContext::UI()->BeginCreateForm<LoginAccountV3Informer>(
      [&](const Platform::Ref<LoginAccountV3Informer>& informer) {
        auto window = App::ControllerFactory::Create<LoginAccountV3WindowController>(informer);
        window->Initialize();
        window->SetReference(reference);
        // Stored before the window is shown: if it closes during Show, the handler below can still
        // clear it. Stored later, a closed window would stay here and block further openings.
        window_ = window;
        const std::weak_ptr<LoginAccountV3WindowController> weak = window;
        window->Closed().Subscribe([this, weak, closed](App::IWindowController&) {
          // Clears only its own window, and does so before `closed` runs, so that the callback may
          // open a new one.
          if (window_ == weak.lock()) window_.reset();
          if (closed) closed();
        });
        window->Show();
      },
      App::FormShowParams{App::FormShowMode::Foreground}, ViewPath(viewId, landscape));
}

void LoginViewPresenter::Close() {
  // window_ is emptied before the window closes, so a nested Close does nothing and a Show from
  // the `closed` callback is not turned away.
  if (auto window = std::move(window_)) window->Close();
}

void LoginViewPresenter::HideCloseButton() {
  if (window_) window_->HideCloseButton();
}

void LoginViewPresenter::ChangeBackgroundLogic(bool hide, bool disable) {
  if (window_) window_->ChangeBackgroundLogic(hide, disable);
}

}  // namespace Velmoor::Rarerar::Account
