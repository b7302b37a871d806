#pragma once
// The puzzle's skill exercise: its progress is the number of completed rows of the game's
// records, leaving out the levels 33 and 37, out of the number of rows.

#include <cstdint>

#include "games/puzzle/PuzzleGameContent.h"
#include "shell/skills/SkillExercise.h"

namespace Velmoor::App::Puzzle {

class PuzzleSkillExercise final : public Skills::LevelPhasesSkillExercise<PuzzleGameContent> {
 public:
  PuzzleSkillExercise() = default;

  Skills::SkillExerciseData GetInfo() override;
  Skills::SkillExerciseData GetInfo(std::int32_t progress) override;

  // Level ids whose completion does not count.
  static bool IsCounted(std::int32_t levelId) noexcept { return levelId != 33 && levelId != 37; }

 private:
  struct Counts {
    std::int32_t completed = 0;
    std::int32_t rows = 0;
  };
  Counts CountRows() const;
};

}  // namespace Velmoor::App::Puzzle
