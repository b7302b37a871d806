/*
 * Answers the start-up queue by looking up the service behind each question at the time of the
 * call, so a service registered late is still found and a missing one counts as "nothing shown".
 * The queue acts on these answers: a true result makes its later windows stand aside, and a
 * callback it waits for has to run even when nothing opened.
 */
#include "shell/menu/MenuStartNeighbours.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/push/FirebaseService.h"
#include "shell/analytics/rateus/RateUsService.h"
#include "shell/analytics/touchpoints/TouchPointsService.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/states/AppStateBase.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/NewVersionAvailableWindow.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/login/LoginAccountV3WindowController.h"
#include "shell/backend/login/LoginViewInMainMenuAbTest.h"
#include "shell/backend/login/LoginViewPresenter.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/menu/IMenuTutorial.h"
#include "shell/skills/SkillsLevelProgressViewController.h"

namespace Velmoor::App::MainMenu {

bool MenuStartNeighbours::ShowPushRequest() {
  const auto firebase = Quarn::Service::IService::GetOrNull<Rarerar::Firebase::FirebaseService>();
  return firebase &&
         firebase->ShowPushRequestIfNeeded(Rarerar::Firebase::PushRequestSource::MainMenu, true);
}

std::shared_ptr<IWindowController> MenuStartNeighbours::ShowNewVersionIfNeeded(
    const std::string& appId) {
  return NewVersionAvailableViewController::ShowIfNeeded(appId);
}

bool MenuStartNeighbours::IsLoginViewNeeded() {
  const auto account = Quarn::Service::IService::GetOrNull<Rarerar::Account::AccountV3>();
  return account && account->LoginViewInMainMenuAbTest() &&
         account->LoginViewInMainMenuAbTest()->IsNeedToShow();
}

// The starter polls until `onClosed` has run, so each way out has to lead to that call: at once
// when there is no presenter or the view failed to open, otherwise when the window closes. A path
// that returned without it would hold up the rest of the start-up queue.
void MenuStartNeighbours::ShowLoginView(const std::string& reference, Base::Action<> onClosed) {
  const auto account = Quarn::Service::IService::GetOrNull<Rarerar::Account::AccountV3>();
  const auto presenter = account ? account->LoginViewPresenter() : nullptr;
  if (!presenter) {
    if (onClosed) onClosed();
    return;
  }
  // A window opened elsewhere stays the one shown: the menu waits for it instead.
  if (const auto open = presenter->Window()) {
    open->Closed().Subscribe([onClosed](IWindowController&) {
      if (onClosed) onClosed();
    });
    return;
  }
  try {
    presenter->Show(reference, onClosed);
  } catch (const std::exception& error) {
    Quarn::LogUtil::LogError(std::string("[MenuStartNeighbours] the login view did not open: ") +
                             error.what());
  }
  // The menu's start-up waits for the close: a view that did not open must not keep it waiting.
  if (!presenter->Window()) {
    // The presenter may already have run the callback while failing. A second run does the starter
    // no harm, since its callback just sets a bool to true.
    if (onClosed) onClosed();
    return;
  }
  presenter->ChangeBackgroundLogic(false, true);
  // Reported only for a view opened by this call, not for one found open above.
  if (const auto& rule = account->LoginViewInMainMenuAbTest()) rule->ReportShown();
}

void MenuStartNeighbours::CloseLoginView() {
  const auto account = Quarn::Service::IService::GetOrNull<Rarerar::Account::AccountV3>();
  if (account && account->LoginViewPresenter()) account->LoginViewPresenter()->Close();
}

std::shared_ptr<IWindowController> MenuStartNeighbours::ShowSkillsProgress(
    MenuStateContext& context, Base::Action<> completed) {
  auto window = Skills::SkillsLevelProgressViewController::ShowProgressWindow(context);
  if (!window) return nullptr;  // the start-up task ends without it
  // The action is attached after the window was made, so a window that finished while being built
  // could not have run it. The check below makes up for that, and the callback then runs before
  // the caller has received the window.
  window->CompletedAction = std::move(completed);
  // A window with nothing to show finished before it had its action.
  if (window->IsCompleted() && window->CompletedAction) window->CompletedAction();
  return window;
}

bool MenuStartNeighbours::IsInstallLaunch() {
  const auto analytics = Brisola::Analytics::AnalyticService::Instance();
  return analytics && analytics->IsInstallLaunch();
}

// False means that a lookup failed and nothing was started. True means only that the start was
// requested: with a root UI the state is made current later, from within the fade.
bool MenuStartNeighbours::EnterLearningPlan() {
  const auto config = FunvaleConfig::Instance();
  if (!config) return false;
  const auto content = config->GetContentById(GameContentId::LearningPlan);
  if (!content) return false;
  const auto state = AppContext::CreateStateForContent(content.As<Platform::ScriptableObject>());
  auto appState = std::dynamic_pointer_cast<AppStateBase>(state);
  if (!appState) return false;
  const auto ui = AppContext::UI();
  // `state` and `appState` are the same object seen through two types: the first offers Init, the
  // second is what the state machine takes. Init comes before scheduling, so the state has its
  // content when it starts.
  auto start = [content, state, appState] {
    if (auto assets = Brisola::Funvale::AssetBundles::AssetsManager::Instance())
      assets->SetAutoBundleApply(false);
    state->Init(content.As<Platform::ScriptableObject>());
    if (auto sm = AppContext::SM()) sm->ScheduleState(appState, true);
  };
  if (ui)
    ui->FadeInAndOut(start, {}, true);
  else
    start();
  return true;
}

// ---- the prompts to parents ----

bool MenuStartNeighbours::IsTutorialShowing() {
  const auto tutorial = Quarn::Service::IService::GetOrNull<IMenuTutorial>();
  return tutorial && tutorial->IsTutorialShowing();
}

bool MenuStartNeighbours::ShowTouchPoint(const std::string& touchPoint) {
  using Rarerar::TouchPoints::TouchPointType;
  const auto service =
      Quarn::Service::IService::GetOrNull<Rarerar::TouchPoints::TouchPointsService>();
  if (!service) return false;
  // Turns the name back into its enum value by comparing it with the text of the three known
  // types. A name that matches none shows nothing and returns false.
  for (TouchPointType type :
       {TouchPointType::parenting_on_entrance, TouchPointType::profile_on_entrance,
        TouchPointType::mainmenu_after_game_progress})
    if (Rarerar::TouchPoints::ToString(type) == touchPoint) return service->CheckAndShow(type);
  return false;
}

void MenuStartNeighbours::TryOpenRateUs() {
  if (auto rateUs = Quarn::Service::IService::GetOrNull<Rarerar::RateUs::RateUsService>())
    rateUs->TryOpen();
}

void MenuStartNeighbours::CloseRateUs() {
  if (auto rateUs = Quarn::Service::IService::GetOrNull<Rarerar::RateUs::RateUsService>())
    rateUs->CloseWindows();
}

}  // namespace Velmoor::App::MainMenu
