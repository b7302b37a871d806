#pragma once
// The continue screen: a level with stored progress asks whether it continues where it was left
// or restarts. The runner wires the two actions and closes the screen before the level starts.

#include <memory>

#include "base/Delegate.h"
#include "platform/engine/Object.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

namespace Velmoor::App::Classroom {

class ClassroomLevelContinueViewController;

class ClassroomLevelContinueViewInformer
    : public WindowInformer<ClassroomLevelContinueViewController> {
 public:
  void OnRestartButtonPressedHandler();
  void OnContinueButtonPressedHandler();
};

class ClassroomLevelContinueViewController
    : public WindowController<ClassroomLevelContinueViewInformer,
                              ClassroomLevelContinueViewController> {
 public:
  explicit ClassroomLevelContinueViewController(
      Platform::Ref<ClassroomLevelContinueViewInformer> view)
      : WindowController(std::move(view)) {}

  Base::Action<> RestartAction;
  Base::Action<> ContinueAction;

  void CommandRestart();
  void CommandContinue();
};

}  // namespace Velmoor::App::Classroom
