#include "classroom/core/ClassroomTutorialManager.h"

#include <memory>

#include "classroom/core/ClassroomService.h"

namespace Velmoor::App::Classroom {

bool ClassroomTutorialManager::IsInTutorialStep(TutorialStep step) {
  const std::shared_ptr<ClassroomDataManager>& store = _service->LocalData();
  return store && store->IsInTutorialStep(step);
}

void ClassroomTutorialManager::CompleteTutorialStep(TutorialStep step) {
  if (const std::shared_ptr<ClassroomDataManager>& store = _service->LocalData())
    store->CompleteStep(step);
}

void ClassroomTutorialManager::InsertTutorialLevelIfNeeded(
    const std::shared_ptr<ClassroomLevelData>& /*level*/) {}

void ClassroomTutorialManager::PlayTutorialVideo(
    const Platform::Ref<ClassroomActivityBase>& /*activity*/) {}

}  // namespace Velmoor::App::Classroom
