#pragma once
// The numbers game's skill exercise: its progress is the number of completed levels among the
// rows of the game's records, out of the number of rows.

#include <cstdint>

#include "games/numbers/NumbersGameContent.h"
#include "shell/skills/SkillExercise.h"

namespace Velmoor::App::Numbers {

class NumbersSkillExercise final : public Skills::LevelPhasesSkillExercise<NumbersGameContent> {
 public:
  NumbersSkillExercise() = default;

  Skills::SkillExerciseData GetInfo() override;
  Skills::SkillExerciseData GetInfo(std::int32_t progress) override;

 private:
  struct Counts {
    std::int32_t completed = 0;
    std::int32_t rows = 0;
  };
  Counts CountRows() const;
};

}  // namespace Velmoor::App::Numbers
