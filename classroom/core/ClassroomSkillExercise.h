#pragma once
// The classroom's skill exercise: its progress is the number of classroom levels the child
// finished with a result above 0, counted over the classroom service's saved results, through
// the phase thresholds set in the asset (the last threshold is the total). A level finished
// with 0 opens the next one but does not count. Nothing is cached: each call walks the save.

#include <cstdint>

#include "classroom/core/ClassroomGameContent.h"
#include "shell/skills/SkillExercise.h"

namespace Velmoor::App::Classroom {

class ClassroomSaveData;

class ClassroomSkillExercise final
    : public Skills::LevelPhasesSkillExercise<ClassroomGameContent> {
 public:
  ClassroomSkillExercise() = default;

  Skills::SkillExerciseData GetInfo() override;
  using Skills::LevelPhasesSkillExerciseBase::GetInfo;

  // Levels of `data` with a result above 0; 0 for none.
  static std::int32_t CountFinishedLevels(const ClassroomSaveData* data);
};

}  // namespace Velmoor::App::Classroom
