/*
 * Counts the levels finished with a result above zero across all sections and blocks of the
 * classroom save, and builds the skill exercise info from that number.
 */
#include "classroom/core/ClassroomSkillExercise.h"

#include <memory>

#include "classroom/core/ClassroomSaveData.h"
#include "classroom/core/ClassroomService.h"
#include "framework/core/services/IService.h"

namespace Velmoor::App::Classroom {

Skills::SkillExerciseData ClassroomSkillExercise::GetInfo() {
  // Outside the app (tools, other modules' tests) there is no classroom: nothing finished.
  const auto service = Quarn::Service::IService::GetOrNull<ClassroomService>();
  const std::shared_ptr<ClassroomSaveData> data = service ? service->Data() : nullptr;
  return GetInfo(CountFinishedLevels(data.get()));
}

std::int32_t ClassroomSkillExercise::CountFinishedLevels(const ClassroomSaveData* data) {
  if (data == nullptr || !data->Sections) return 0;
  std::int32_t count = 0;
  for (const auto& [sectionId, section] : *data->Sections) {
    if (!section.Blocks) continue;
    for (const auto& [blockId, block] : *section.Blocks) {
      if (!block.Levels) continue;
      // A level finished with 0 is left out, like one never finished: results of -1, 0, 40 and 100
      // add 2 to the count.
      for (const auto& [levelId, level] : *block.Levels)
        if (level.Result > 0) ++count;
    }
  }
  return count;
}

}  // namespace Velmoor::App::Classroom
