#pragma once
// The songs' skill exercise: one phase, completed once every song id it asks for
// (`_shownMediaIds`) is in the songs' watch record (at once for none). Progress is 1 or 0 of 1;
// the phase count is the number of ids asked for.

#include <cstdint>
#include <vector>

#include "games/video_contents/SongsGameContent.h"
#include "shell/skills/SkillExercise.h"

namespace Velmoor::App::VideoContents {

class SongsSkillExercise final : public Skills::SkillExercise<SongsGameContent> {
 public:
  SongsSkillExercise() = default;

  Skills::SkillExerciseData GetInfo() override;
  Skills::SkillExerciseData GetInfo(std::int32_t progress) override;

  // The document's field.
  std::vector<std::int32_t> _shownMediaIds;
};

}  // namespace Velmoor::App::VideoContents
