#pragma once
// The queue of short tasks ("StartMenuQueue") that each menu visit runs after its layout is
// built: it creates the menu's UI, then offers in turn the worksheets asked for by a push or deep
// link, the skills progress window, a touch point, the learning plan on the first launch, a news
// item, the push-permission request, the new-version window, the login view and the rate-us
// prompt. Once one of them has shown something (or the in-menu tutorial runs) the later ones
// that honour `_passNextWindows` stand aside, so a visit shows at most one such window. Tasks run
// one after another, each at least one frame after the previous one ended; when the queue
// completes the menu's play-time timer starts, "main menu opened" is tracked, then the learning
// plan's entry (when due) and OnCompleted run.
//
// A task that waits for a window (skills progress, login) ends when the window reports it has
// finished, and also when it could not open or was closed or destroyed otherwise. Dispose closes
// the windows the queue opened and stops the queue: a disposed menu builds nothing more.

#include <memory>
#include <string>

#include "base/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"

namespace Quarn::Engine::Tasks {
class ProgressQueue;
}
namespace Velmoor::App {
class IWindowController;
}
namespace Velmoor::App::Skills {
class SkillsService;
}

namespace Velmoor::App::MainMenu {

class IMenuStartNeighbours;
class MenuStateContext;

// The scene object the queue runs on ("MainMenuStarter").
class MainMenuStarterHost final : public Platform::MonoBehaviour {};

class MainMenuStarter : public std::enable_shared_from_this<MainMenuStarter> {
 public:
  static constexpr const char* QueueName = "StartMenuQueue";
  static constexpr std::int32_t DefaultChildAge = 4;

  // `neighbours` none: the app's (MenuStartNeighbours).
  explicit MainMenuStarter(std::shared_ptr<MenuStateContext> context,
                           std::shared_ptr<IMenuStartNeighbours> neighbours = nullptr);
  ~MainMenuStarter();

  // Builds and runs the queue in the following frames; returns at once.
  void Start();
  void Dispose();
  // The learning-plan check (once per app run, on the first launch after installing).
  void EnterLearningPlanIfNeeded();

  Base::Action<> OnCompleted;
  bool PassNextWindows() const noexcept { return _passNextWindows; }
  bool IsCompleted() const noexcept { return completed_; }
  const std::shared_ptr<Quarn::Engine::Tasks::ProgressQueue>& Queue() const noexcept {
    return queue_;
  }
  // A new app run (tests).
  static void ResetShowedLearningPlanAfterLaunch() noexcept {
    _showedLearningPlanAfterLaunch = false;
  }

 private:
  using Body = Platform::Routine (MainMenuStarter::*)();
  void AddRoutine(const std::string& name, Body body);
  Platform::Routine CheckOnTutorial();
  Platform::Routine ShowAgeSelect();
  Platform::Routine ShowPrintoutsIfNeeded();
  Platform::Routine ShowSkillsIfNeeded();
  Platform::Routine ShowTouchPointIfNeeded();
  Platform::Routine EnterLearningPlanTask();
  Platform::Routine ShowNewsIfNeeded();
  Platform::Routine ShowPushRequestIfNeeded();
  Platform::Routine ShowNewVersionAvailableIfNeeded();
  Platform::Routine ShowLoginViewIfNeeded();
  void HandleCompleted();

  static inline bool _showedLearningPlanAfterLaunch = false;

  std::shared_ptr<MenuStateContext> _menuStateContext;
  std::shared_ptr<IMenuStartNeighbours> neighbours_;
  std::shared_ptr<Skills::SkillsService> skills_;
  std::shared_ptr<Quarn::Engine::Tasks::ProgressQueue> queue_;
  Platform::Ref<Platform::GameObject> host_;
  bool _passNextWindows = false;
  bool completed_ = false;
  bool disposed_ = false;
  std::shared_ptr<IWindowController> _newVersionAvailableViewController;
  std::shared_ptr<IWindowController> _skillsLevelProgressViewController;
  Base::Action<> _onProgressCompletedCustomEnd;
};

}  // namespace Velmoor::App::MainMenu
