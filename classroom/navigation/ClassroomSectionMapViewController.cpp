/*
 * Passes a title key from the window's controller to its informer, and runs the close: the
 * controller's own handler first, then the base close.
 */
#include "classroom/navigation/ClassroomSectionMapViewController.h"

#include "classroom/navigation/IClassroomSectionMapNeighbours.h"
#include "framework/storage/localization/LocalizedRichText.h"

namespace Velmoor::App::Classroom {

void ClassroomSectionMapViewInformer::SetTitle(const std::string& titleKey) {
  // With no title object set, the key is dropped, not kept for later.
  if (_title) _title->SetKey(titleKey);
}

void ClassroomSectionMapViewInformer::OnCloseButtonClicked() {
  MenuWindowInformerBase::OnCloseButtonClicked();
  IClassroomSectionMapNeighbours::Find()->PlaySound("button_ui");
}

void ClassroomSectionMapViewController::SetTitle(const std::string& titleKey) {
  if (informer_) informer_->SetTitle(titleKey);
}

void ClassroomSectionMapViewController::CommandClose() {
  // The handler may drop the last outside reference to this controller.
  const auto keep = shared_from_this();
  // A controller without a handler still closes through the base call below.
  if (OnCloseClickedAction) OnCloseClickedAction();
  MenuWindowControllerBase::CommandClose();
}

}  // namespace Velmoor::App::Classroom
