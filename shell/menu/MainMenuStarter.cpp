/*
 * Builds a queue of start-up steps and runs it as a coroutine on a scene object of its own. The
 * steps share `_passNextWindows`: one that takes over the visit sets it, and later ones read it
 * before they open anything. Prompts open through `neighbours_`, the worksheets through the
 * current MenuState. A shared_ptr must own the starter before Start, because the tasks reach it
 * through weak_from_this and so do not keep it alive.
 */
#include "shell/menu/MainMenuStarter.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/core/tasks/ProgressQueue.h"
#include "framework/core/tasks/SimpleActionTask.h"
#include "framework/core/tasks/SimpleIEnumeratorTask.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/analytics/actions/ScheduledActionsService.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/Informers.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/menu/MenuStartNeighbours.h"
#include "shell/menu/MenuState.h"
#include "shell/menu/MenuStateContext.h"
#include "shell/menu/MenuStateHelper.h"
#include "shell/skills/SkillsService.h"

namespace Velmoor::App::MainMenu {

using Quarn::Engine::Tasks::ProgressQueue;
using Quarn::Engine::Tasks::SimpleActionTask;
using Quarn::Engine::Tasks::SimpleIEnumeratorTask;
using Tracker = Brisola::Analytics::NewBrisolaAnalyticTracker;

namespace {
// A window the task waits for is gone when it closed or its view was destroyed.
bool IsOpen(const std::shared_ptr<IWindowController>& window) {
  return window && !window->IsClosed();
}
}  // namespace

MainMenuStarter::MainMenuStarter(std::shared_ptr<MenuStateContext> context,
                                 std::shared_ptr<IMenuStartNeighbours> neighbours)
    : _menuStateContext(std::move(context)),
      neighbours_(neighbours ? std::move(neighbours) : std::make_shared<MenuStartNeighbours>()),
      skills_(Quarn::Service::IService::GetOrNull<Skills::SkillsService>()) {}

MainMenuStarter::~MainMenuStarter() {
  if (host_) Platform::Object::Destroy(host_);
}

void MainMenuStarter::AddRoutine(const std::string& name, Body body) {
  std::weak_ptr<MainMenuStarter> weak = weak_from_this();
  queue_->Add(std::make_shared<SimpleIEnumeratorTask>(name, [weak, body]() -> Platform::Routine {
    if (auto self = weak.lock()) return ((*self).*body)();
    // A starter that has gone yields an empty routine, so the task still has something to run. The
    // lambda captures nothing, so its coroutine refers to no closure after the call ends.
    return []() -> Platform::Routine { co_return; }();
  }));
}

void MainMenuStarter::Start() {
  queue_ = std::make_shared<ProgressQueue>(QueueName, 1.0f);
  AddRoutine("CheckOnTutorial", &MainMenuStarter::CheckOnTutorial);
  AddRoutine("ShowAgeSelect", &MainMenuStarter::ShowAgeSelect);
  std::weak_ptr<MainMenuStarter> weak = weak_from_this();
  // This step does not look at `_passNextWindows`, so the menu gets its UI even when the tutorial
  // or a pending popup has claimed the visit.
  queue_->Add(std::make_shared<SimpleActionTask>("CreateMenuUi", [weak] {
    if (auto self = weak.lock();
        self && self->_menuStateContext && self->_menuStateContext->CreateUiAndFadeOut)
      self->_menuStateContext->CreateUiAndFadeOut();
  }));
  AddRoutine("ShowPrintoutsIfNeeded", &MainMenuStarter::ShowPrintoutsIfNeeded);
  AddRoutine("ShowSkillsIfNeeded", &MainMenuStarter::ShowSkillsIfNeeded);
  AddRoutine("ShowTouchPointIfNeeded", &MainMenuStarter::ShowTouchPointIfNeeded);
  AddRoutine("EnterLearningPlanIfNeeded", &MainMenuStarter::EnterLearningPlanTask);
  AddRoutine("ShowNewsIfNeeded", &MainMenuStarter::ShowNewsIfNeeded);
  AddRoutine("ShowPushRequestIfNeeded", &MainMenuStarter::ShowPushRequestIfNeeded);
  AddRoutine("ShowNewVersionAvailableIfNeeded", &MainMenuStarter::ShowNewVersionAvailableIfNeeded);
  AddRoutine("ShowLoginViewIfNeeded", &MainMenuStarter::ShowLoginViewIfNeeded);
  queue_->Add(std::make_shared<SimpleActionTask>("ShowRateUsIfNeeded", [weak] {
    if (auto self = weak.lock(); self && !self->_passNextWindows)
      self->neighbours_->TryOpenRateUs();
  }));
  queue_->Completed().Subscribe([weak] {
    if (auto self = weak.lock()) self->HandleCompleted();
  });
  // The coroutine starts last, when each task and the completion handler are in place. It belongs
  // to the host, so destroying the host ends the queue.
  host_ = Platform::GameObject::Create("MainMenuStarter");
  host_->AddComponent<MainMenuStarterHost>()->StartCoroutine(queue_->Process());
}

void MainMenuStarter::HandleCompleted() {
  if (disposed_) return;
  completed_ = true;
  Tracker::TrackStartPlay("main_menu");
  Tracker::TrackMainMenuOpened();
  if (_onProgressCompletedCustomEnd) _onProgressCompletedCustomEnd();
  if (OnCompleted) OnCompleted();
}

Platform::Routine MainMenuStarter::CheckOnTutorial() {
  if (neighbours_->IsTutorialShowing()) {
    _passNextWindows = true;
    co_return;
  }
  co_await Platform::NextFrame{};
}

// Opens no window. A pending "open_popup" action makes the later windows stand aside, and an
// account whose age value tests false is given DefaultChildAge, passed as 4.0f.
Platform::Routine MainMenuStarter::ShowAgeSelect() {
  if (auto actions =
          Quarn::Service::IService::GetOrNull<Rarerar::ScheduledActions::ScheduledActionsService>();
      actions && actions->HasAction("open_popup"))
    _passNextWindows = true;
  if (auto account = Quarn::Service::IService::GetOrNull<FunvaleAccount>();
      account && !account->ChildAgeSetted().Value())
    account->ChildAgeSetted().SetValue(static_cast<float>(DefaultChildAge));
  co_return;
}

Platform::Routine MainMenuStarter::ShowPrintoutsIfNeeded() {
  if (_passNextWindows || !_menuStateContext ||
      _menuStateContext->AutoOpenPrintoutsReference.empty())
    co_return;
  const auto sm = AppContext::SM();
  if (auto menu = sm ? std::dynamic_pointer_cast<MenuState>(sm->CurrentState()) : nullptr) {
    // Set only once a MenuState is known to be current. When another state has taken over, the
    // request opens nothing and the later steps keep their turn.
    _passNextWindows = true;
    menu->OpenPrintouts(_menuStateContext->AutoOpenPrintoutsReference);
  }
}

Platform::Routine MainMenuStarter::ShowSkillsIfNeeded() {
  if (_passNextWindows || !skills_ || !skills_->NeedToShowMenuProgress()) co_return;
  // The callback can run before ShowSkillsProgress returns, when the window had already finished.
  // The controller field is still null then, so `done` alone tells the loop below not to wait.
  bool done = false;
  _skillsLevelProgressViewController =
      neighbours_->ShowSkillsProgress(*_menuStateContext, [this, &done] {
        if (_skillsLevelProgressViewController) _skillsLevelProgressViewController->CommandClose();
        _skillsLevelProgressViewController = nullptr;
        done = true;
      });
  while (!done && IsOpen(_skillsLevelProgressViewController)) co_await Platform::NextFrame{};
  _skillsLevelProgressViewController = nullptr;
  skills_->OnProgressShowed();
}

Platform::Routine MainMenuStarter::ShowTouchPointIfNeeded() {
  if (_passNextWindows) co_return;
  if (neighbours_->ShowTouchPoint("mainmenu_after_game_progress")) _passNextWindows = true;
}

void MainMenuStarter::EnterLearningPlanIfNeeded() {
  if (_passNextWindows) return;
  if (!neighbours_->IsInstallLaunch()) return;
  if (_showedLearningPlanAfterLaunch) return;
  // Static, so one attempt counts for the whole app run. It is set before the A/B checks: an
  // install launch whose option is off uses the attempt up, and a later menu visit does not ask
  // again.
  _showedLearningPlanAfterLaunch = true;
  if (!MenuStateHelper::ABTestWagonAdditionIsShowingWagon(GameContentId::LearningPlan)) return;
  std::string option = MenuStateHelper::Option(MenuStateHelper::LearningPlanAutoEnter);
  // Lower-casing makes the search below ignore case: "Enabled_A" becomes "enabled_a" and matches.
  // The unsigned char cast is needed because std::tolower is undefined for negative char values.
  for (char& c : option) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (option.find("enabled") == std::string::npos) return;
  // The entry is only stored here; HandleCompleted runs it after the whole queue. It captures the
  // neighbours rather than `this`, so it does not refer back to the starter that holds it.
  std::shared_ptr<IMenuStartNeighbours> neighbours = neighbours_;
  _onProgressCompletedCustomEnd = [neighbours] { neighbours->EnterLearningPlan(); };
}

Platform::Routine MainMenuStarter::EnterLearningPlanTask() {
  if (_passNextWindows) co_return;
  EnterLearningPlanIfNeeded();
  co_await Platform::NextFrame{};
}

Platform::Routine MainMenuStarter::ShowNewsIfNeeded() {
  // Neither layout provides a news controller: the task then has nothing to open.
  if (_passNextWindows || _menuStateContext->AutoOpenNewsId.empty() ||
      !_menuStateContext->NewsButtonController)
    co_return;
  _passNextWindows = true;
  co_await Platform::NextFrame{};
}

Platform::Routine MainMenuStarter::ShowPushRequestIfNeeded() {
  if (_passNextWindows) co_return;
  if (neighbours_->ShowPushRequest()) _passNextWindows = true;
  co_await Platform::NextFrame{};
}

Platform::Routine MainMenuStarter::ShowNewVersionAvailableIfNeeded() {
  if (_passNextWindows) co_return;
  if (auto window = neighbours_->ShowNewVersionIfNeeded("fv")) {
    // Kept so that Dispose can close a window that is still open. The Closed handler drops the
    // reference, and holds the starter weakly since the window may outlive it.
    _newVersionAvailableViewController = window;
    std::weak_ptr<MainMenuStarter> weak = weak_from_this();
    window->Closed().Subscribe([weak](IWindowController&) {
      if (auto self = weak.lock()) self->_newVersionAvailableViewController = nullptr;
    });
    _passNextWindows = true;
  }
  co_await Platform::NextFrame{};
}

Platform::Routine MainMenuStarter::ShowLoginViewIfNeeded() {
  if (_passNextWindows || !neighbours_->IsLoginViewNeeded()) co_return;
  // Shared with the callback, because the login view may close after this coroutine has been
  // destroyed. ShowLoginView also runs the callback when no view opens, which ends the wait.
  auto closed = std::make_shared<bool>(false);
  neighbours_->ShowLoginView("MainMenuAtStart", [closed] { *closed = true; });
  while (!*closed) co_await Platform::NextFrame{};
}

void MainMenuStarter::Dispose() {
  if (disposed_) return;
  // Set first: closing the windows below can run callbacks, and HandleCompleted ignores a
  // completion that arrives from now on.
  disposed_ = true;
  if (_newVersionAvailableViewController) _newVersionAvailableViewController->CommandClose();
  _newVersionAvailableViewController = nullptr;
  if (_skillsLevelProgressViewController) _skillsLevelProgressViewController->CommandClose();
  _skillsLevelProgressViewController = nullptr;
  neighbours_->CloseLoginView();
  neighbours_->CloseRateUs();
  if (host_) Platform::Object::Destroy(host_);
  host_ = {};
}

}  // namespace Velmoor::App::MainMenu
