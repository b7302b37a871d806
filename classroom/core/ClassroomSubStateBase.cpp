/*
 * Gives the sub-states guarded access to the shared service and to the owner's loading view; until
 * Init has set the owner, showing or hiding that view does nothing.
 */
#include "classroom/core/ClassroomSubStateBase.h"

#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/core/ClassroomGameState.h"
#include "classroom/core/ClassroomService.h"

namespace Velmoor::App::Classroom {

std::shared_ptr<ClassroomService> ClassroomSubStateBase::Service() {
  return ClassroomGameState::Service();
}

Platform::Ref<ClassroomConfig> ClassroomSubStateBase::MainConfig() {
  // The local pointer keeps the service alive between the test and the call.
  const std::shared_ptr<ClassroomService> service = Service();
  return service ? service->Config() : Platform::Ref<ClassroomConfig>{};
}

void ClassroomSubStateBase::ShowLoadingView() const {
  if (_mainState) _mainState->ShowLoadingView();
}

void ClassroomSubStateBase::HideLoadingView() const {
  if (_mainState) _mainState->HideLoadingView();
}

}  // namespace Velmoor::App::Classroom
