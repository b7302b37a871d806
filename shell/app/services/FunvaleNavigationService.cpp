/*
 * Turns the parsed actions of a push into a scheduled app state. ParseAndReact reads the action
 * text, GetStateForOpenMode and ContentState pick and prepare the state, and
 * FadeInAndStartNextState hands it to the state machine once the screen is covered. The debug
 * buttons store a text where a real push would and take the same path. Initialize has to run
 * first, since it looks up the services the rest relies on.
 */
#include "shell/app/services/FunvaleNavigationService.h"

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "shell/analytics/actions/ScheduledActionsService.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/notifications/FunvaleNotificationService.h"
#include "shell/app/services/IParentalGate.h"
#include "shell/app/states/LoadingState.h"
#include "shell/app/states/TransitionState.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/menu/MenuState.h"

namespace Velmoor::App {

using Quarn::LogUtil;
using Rarerar::ScheduledActions::NotificationAction;
using Rarerar::ScheduledActions::ScheduledActionsService;

FunvaleNavigationService::~FunvaleNavigationService() {
  // The service layer usually disposed it already.
  if (!IsDisposed()) Dispose();
}

// The button callbacks hold a bare pointer to this service, so they are taken out of the debug
// menu before the service goes.
void FunvaleNavigationService::Dispose() {
  if (_debugMenu)
    for (const auto& button : debugButtons_) _debugMenu->RemoveButton(button);
  debugButtons_.clear();
  NavigationService::Dispose();
}

void FunvaleNavigationService::Initialize() {
  _scheduledActionsService = GetOrNull<ScheduledActionsService>();
  _ui = AppContext::UI();
  _sm = AppContext::SM();
  AddDebugButtons();
}

// Parsing comes before the checks, so actions that arrive during loading are already in the
// actions service when this returns early.
void FunvaleNavigationService::ParseAndReact() {
  LogUtil::Log(*this, "ParseAndReact");
  if (_scheduledActionsService)
    _scheduledActionsService->ParseActions(
        FunvaleNotificationService::LastReceivedActionInNotification);
  if (!_sm || !_scheduledActionsService || !_ui) return;
  const auto current = _sm->CurrentState();
  if (!current || std::dynamic_pointer_cast<LoadingState>(current) ||
      !_scheduledActionsService->HasActions())
    return;
  if (std::shared_ptr<AppStateBase> state = GetStateForOpenMode(kNotificationActionPlase)) {
    // A menu on screen gets the first chance to handle the action in place; the fade follows only
    // when it declines. For "worksheets" the state found is that same menu.
    if (auto menu = std::dynamic_pointer_cast<MainMenu::MenuState>(current))
      if (menu->ReactOnScheduledAction()) return;
    FadeInAndStartNextState(std::move(state));
    return;
  }
  // Reached when no open mode gave a state. The actions are left uncleared for the new menu to
  // read, and a new menu is made even when one is already showing.
  if (!_scheduledActionsService->HasAction("open_wagon") &&
      !_scheduledActionsService->HasAction("open_popup"))
    return;
  FadeInAndStartNextState(std::make_shared<MainMenu::MenuState>());
}

std::shared_ptr<AppStateBase> FunvaleNavigationService::GetStateForOpenMode(
    const std::string& processPlace) {
  if (!_scheduledActionsService) return nullptr;
  NotificationAction action;
  if (!_scheduledActionsService->GetAction("open_mode", processPlace, action)) return nullptr;
  const std::string parameter = action.Parameter.value_or("");
  // A prefix test, so "marwen" and "marwen_english" both land here, and the whole text goes on as
  // the mode.
  if (parameter.starts_with("marwen")) {
    // Cleared before the state is built, so the action counts as used even if ContentState then
    // returns none. The "worksheets" branch doesn't clear, because the menu still has to read its
    // action.
    _scheduledActionsService->Clear();
    return ContentState(static_cast<std::int32_t>(GameContentId::Marwen), parameter);
  }
  if (parameter == "classroom") {
    _scheduledActionsService->Clear();
    return ContentState(static_cast<std::int32_t>(GameContentId::Classroom), std::nullopt);
  }
  if (parameter == "worksheets") {
    if (auto menu =
            std::dynamic_pointer_cast<MainMenu::MenuState>(_sm ? _sm->CurrentState() : nullptr))
      return menu;
    return std::make_shared<MainMenu::MenuState>();
  }
  return nullptr;
}

// Finds the content in the app configuration, creates its state and initializes it. Returns null
// after logging when the content is not configured, its state is not an AppStateBase, or no module
// is registered for it.
std::shared_ptr<AppStateBase> FunvaleNavigationService::ContentState(
    std::int32_t contentId, const std::optional<std::string>& mode) {
  const auto id = static_cast<GameContentId>(contentId);
  const Platform::Ref<FunvaleConfig> config = FunvaleConfig::Instance();
  const Platform::Ref<AppContentBase> content = config ? config->GetContentById(id) : nullptr;
  if (!content) {
    LogUtil::LogError(
        *this, "No content " + std::string(GameContentIds::Name(id)) + " in the app configuration");
    return nullptr;
  }
  try {
    std::shared_ptr<IContentState> state = AppContext::CreateStateForContent(content);
    auto appState = std::dynamic_pointer_cast<AppStateBase>(state);
    if (!appState) {
      LogUtil::LogError(
          *this, "The content " + std::string(GameContentIds::Name(id)) + " has no app state");
      return nullptr;
    }
    // The mode is set before Init, so Init can already depend on it. A state without
    // IOpenModeState ignores the mode, and "classroom" passes none.
    if (auto withMode = std::dynamic_pointer_cast<IOpenModeState>(state); withMode && mode)
      withMode->SetOpenMode(*mode);
    state->Init(content);
    return appState;
  } catch (const Base::KeyNotFoundException&) {
    LogUtil::LogError(*this, "No module runs the content " + std::string(GameContentIds::Name(id)));
    return nullptr;
  }
}

// Needs a non-null _ui, which ParseAndReact checks before calling.
void FunvaleNavigationService::FadeInAndStartNextState(std::shared_ptr<AppStateBase> state) {
  // The login view is closed by its own presenter when the screen changes.
  if (auto gate = GetOrNull<IParentalGate>()) gate->CloseParentalGate();
  // The callback holds the state machine weakly: if the machine is gone when the fade ends,
  // nothing is scheduled and the prepared state is simply released.
  std::weak_ptr<Quarn::States::IStateMachineService> machine = _sm;
  _ui->FadeInAll(
      [machine, state = std::move(state)] {
        if (auto sm = machine.lock())
          sm->ScheduleState(std::make_shared<TransitionState>(state), true);
      },
      false);
}

void FunvaleNavigationService::AddDebugButtons() {
  _debugMenu = GetOrNull<DebugMenuController>();
  if (!_debugMenu) return;
  // Into the debug tools' "Test" group, which is theirs to make and rebuild.
  if (_debugMenu->Groups().count(DebugGroup) == 0)
    _debugMenu->AddGroup(DebugGroup, std::string(DebugMenuController::DebugMainGroup));
  // Each button is kept in debugButtons_ so that Dispose can remove exactly those added here.
  const auto push = [this](const std::string& title, std::string actions) {
    debugButtons_.push_back(_debugMenu->AddButton(
        DebugGroup, title, [this, actions = std::move(actions)](DebugButtonController&) {
          FunvaleNotificationService::LastReceivedActionInNotification = actions;
          ParseAndReact();
        }));
  };
  push("Push: Classroom", "open_mode=classroom");
  push("Push: MarwenMath", "open_mode=marwen");
  push("Push: MarwenEnglish", "open_mode=marwen_english");
  push("Push: ABS", "open_wagon=Alphabet");
  push("Push: OpenPopUp-custdev",
       "open_popup=custdev&type=we_choose_you&open_link=" + WebSiteUrl + "/?");
  push("Push: Worksheets", "open_mode=worksheets");
}

}  // namespace Velmoor::App
