#include "classroom/navigation/ClassroomSectionsListViewController.h"

namespace Velmoor::App::Classroom {

void ClassroomSectionsListViewController::CommandClose() {
  // The action may drop the last outside reference to this controller.
  const auto keep = shared_from_this();
  if (OnCloseClickedAction) OnCloseClickedAction();
  MenuWindowControllerBase::CommandClose();
}

}  // namespace Velmoor::App::Classroom
