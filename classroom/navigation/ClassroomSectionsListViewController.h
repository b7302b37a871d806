#pragma once
// The sections list's window over the scrolling world: its back button (the window's close
// command) and the daily-quests button of the menu windows. The back button first tells the
// sub-state (OnCloseClickedAction), then closes the window.

#include <memory>

#include "base/Delegate.h"
#include "shell/menu/MenuWindowInformerBase.h"

namespace Velmoor::App::Classroom {

class ClassroomSectionsListViewController;

class ClassroomSectionsListViewInformer final
    : public MainMenu::MenuWindowInformerBase<ClassroomSectionsListViewController> {
 public:
  ClassroomSectionsListViewInformer() = default;
  // Nothing of its own to release.
  void Dispose() {}
};

class ClassroomSectionsListViewController final
    : public MainMenu::MenuWindowControllerBase<ClassroomSectionsListViewInformer,
                                                ClassroomSectionsListViewController> {
 public:
  using MenuWindowControllerBase::MenuWindowControllerBase;

  Base::Action<> OnCloseClickedAction;

  void CommandClose() override;
};

}  // namespace Velmoor::App::Classroom
