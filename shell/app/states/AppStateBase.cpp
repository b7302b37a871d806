/*
 * Gates the start and stop of app states and gives derived states two ways to leave the screen
 * behind a fade. OnBegin, OnEnded and FadeInAndStartNextState all depend on RunsOnAppMachine, so
 * the machine must already report this object as its current state when they are called. The UI
 * and the machine are fetched from AppContext at each use, not stored.
 */
#include "shell/app/states/AppStateBase.h"

#include "base/Errors.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/app/ui/root/UIController.h"

namespace Velmoor::App {

AppStateBase::~AppStateBase() = default;

std::shared_ptr<UIController> AppStateBase::UI() { return AppContext::UI(); }

std::shared_ptr<Quarn::States::IStateMachineService> AppStateBase::SM() { return AppContext::SM(); }

// Compares addresses, not classes, so another instance of the same state class does not count.
// Without a machine the answer is false.
bool AppStateBase::RunsOnAppMachine() const {
  const auto machine = AppContext::SM();
  return machine &&
         machine->CurrentState().get() == static_cast<const Quarn::States::IState*>(this);
}

void AppStateBase::OnBegin() {
  State::OnBegin();
  if (IsLearningPlanSubState() || RunsOnAppMachine()) {
    OnStart();
    return;
  }
  throw Base::InvalidOperationException("Use AppContext to call start on IState");
}

void AppStateBase::OnEnded(bool forced) {
  State::OnEnded(forced);
  if (IsLearningPlanSubState() || RunsOnAppMachine()) {
    OnStop();
    return;
  }
  throw Base::InvalidOperationException("Use AppContext to call Stop on IState");
}

void AppStateBase::FadeInAndStartNextState(std::shared_ptr<AppStateBase> nextState) {
  if (!RunsOnAppMachine()) return;
  // The machine is looked up when the callback runs, not now, because the fade lies in between;
  // the lambda keeps nextState alive until then.
  auto schedule = [nextState = std::move(nextState)] {
    if (auto machine = AppContext::SM()) machine->ScheduleState(nextState, true);
  };
  // Without the root UI there is no cover to wait for.
  const auto ui = UI();
  if (!ui) {
    schedule();
    return;
  }
  ui->FadeInAll(std::move(schedule), false);
}

void AppStateBase::FinishAndStartNextState(Base::Action<> fadeInCallBack) {
  const auto ui = UI();
  ui->PlayCloseSound();
  ui->SetAudioListenerTarget({});
  ui->FadeInAll(std::move(fadeInCallBack), false);
  ui->EnableBackgroundSound(1.0f);
}

void AppStateBase::InitDebugMenu(std::string groupName) {
  debugGroup_ = std::make_shared<ContextDebugMenuGroup>(std::move(groupName));
}

void AppStateBase::ClearDebugMenu() {
  if (debugGroup_ && !debugGroup_->IsDisposed()) debugGroup_->Dispose();
}

}  // namespace Velmoor::App
