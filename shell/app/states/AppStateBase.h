#pragma once
// The base of every app state (loading, menu, each game). The framework state's begin and end
// become OnStart and OnStop, but only for a state that the app state machine (AppContext::SM)
// runs as its current state, or a learning-plan sub-state; any other begin or end is the
// invalid-operation error "Use AppContext to call start on IState" ("... Stop ..."), and OnStart
// or OnStop does not run. States are made anew for every visit.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/states/State.h"
#include "framework/core/states/StateMachineService.h"

namespace Velmoor::App {

class ContextDebugMenuGroup;
class UIController;

enum class LaunchMode : std::int32_t { GameIcon = 0, LearningPlan = 1, SkillsMenu = 2 };

class AppStateBase;
using AppStateMachine = Quarn::States::StateMachineService<AppStateBase>;

class AppStateBase : public Quarn::States::State<AppStateMachine> {
 public:
  ~AppStateBase() override;

  App::LaunchMode LaunchMode() const noexcept { return launchMode_; }
  void SetLaunchMode(App::LaunchMode mode) noexcept { launchMode_ = mode; }
  bool IsLearningPlanSubState() const noexcept { return launchMode_ == LaunchMode::LearningPlan; }
  const std::shared_ptr<ContextDebugMenuGroup>& ContentDebugMenuGroup() const noexcept {
    return debugGroup_;
  }

  std::optional<Platform::Color> LogColor() const override {
    return Platform::Color(0.7f, 0.3f, 0.6f, 1.0f);
  }

  static std::shared_ptr<UIController> UI();
  static std::shared_ptr<Quarn::States::IStateMachineService> SM();

  // Only while this is the app machine's current state: covers the screen, then schedules
  // `nextState` (dropping what was scheduled).
  void FadeInAndStartNextState(std::shared_ptr<AppStateBase> nextState);
  // The usual way to leave a game: the close sound, the listener back to its own place, the
  // screen covered (the callback schedules what comes next), the background music back on.
  virtual void FinishAndStartNextState(Base::Action<> fadeInCallBack);
  // A new group of this state's debug buttons (shown once it has its first button).
  void InitDebugMenu(std::string groupName);
  // Disposes the group, if any; the field keeps the disposed group.
  void ClearDebugMenu();

 protected:
  AppStateBase() = default;
  virtual void OnStart() = 0;
  virtual void OnStop() = 0;

  void OnBegin() override;
  void OnEnded(bool forced) override;

 private:
  bool RunsOnAppMachine() const;

  App::LaunchMode launchMode_ = LaunchMode::GameIcon;
  std::shared_ptr<ContextDebugMenuGroup> debugGroup_;
};

}  // namespace Velmoor::App
