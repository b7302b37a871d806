#pragma once
// The colouring game's skill exercise: its progress is the number of finished pictures in the
// child's saved state, through the phase thresholds set in the asset.

#include <cstdint>

#include "games/colouring/ArtgameGameContent.h"
#include "shell/skills/SkillExercise.h"

namespace Velmoor::App::Artgame {

class ArtgameSkillExercise final : public Skills::LevelPhasesSkillExercise<ArtgameGameContent> {
 public:
  ArtgameSkillExercise() = default;

  Skills::SkillExerciseData GetInfo() override;
  using Skills::LevelPhasesSkillExerciseBase::GetInfo;

 private:
  std::int32_t CompletedPicturesCount() const;
};

}  // namespace Velmoor::App::Artgame
