#pragma once
// The classroom's first-run tutorial rules: which step the child is in (kept by the local store)
// and moving on from it. The tutorial activity in front of the placement test and the tutorial
// video are not built yet: those operations do nothing. Made by the classroom service, which
// outlives it. Main thread only.

#include <memory>

#include "classroom/core/ClassroomDataManager.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Classroom {

class ClassroomActivityBase;
struct ClassroomLevelData;
class ClassroomService;

class ClassroomTutorialManager {
 public:
  explicit ClassroomTutorialManager(ClassroomService& service) : _service(&service) {}

  // The store's answer (it may end the tutorial as a side effect); false without a store.
  bool IsInTutorialStep(TutorialStep step);
  void CompleteTutorialStep(TutorialStep step);
  // The level of the map level the child picked.
  void InsertTutorialLevelIfNeeded(const std::shared_ptr<ClassroomLevelData>& level);
  void PlayTutorialVideo(const Platform::Ref<ClassroomActivityBase>& activity);

 private:
  ClassroomService* _service;
};

}  // namespace Velmoor::App::Classroom
