#pragma once
// The dinosaur pet game's skill exercise: the game counts as 21 steps, the child's progress is
// the saved PlayerLevel + 1 once a save exists (0 before).

#include <cstdint>

#include "games/dino/DinoGameContent.h"
#include "shell/skills/SkillExercise.h"

namespace Velmoor::App::Dino {

class DinoSkillExercise final : public Skills::LevelPhasesSkillExercise<DinoGameContent> {
 public:
  static constexpr std::int32_t TotalSteps = 21;

  DinoSkillExercise() = default;

  Skills::SkillExerciseData GetInfo() override;
  Skills::SkillExerciseData GetInfo(std::int32_t progress) override;

  // The current account's progress: saved PlayerLevel + 1, 0 without a save.
  std::int32_t Progress() const;
};

}  // namespace Velmoor::App::Dino
