#pragma once
// The cartoons' skill exercise: its phases count the distinct episodes in the cartoons' watch
// record (an episode joins it after one second in the theater, so repeats count once). No
// descriptor, account or record yet: nothing watched.

#include <cstdint>

#include "games/video_contents/CartoonsGameContent.h"
#include "shell/skills/SkillExercise.h"

namespace Velmoor::App::VideoContents {

class CartoonsSkillExercise final : public Skills::LevelPhasesSkillExercise<CartoonsGameContent> {
 public:
  CartoonsSkillExercise() = default;

  Skills::SkillExerciseData GetInfo() override { return GetInfo(ShownEpisodesCount()); }
  using LevelPhasesSkillExerciseBase::GetInfo;

 private:
  std::int32_t ShownEpisodesCount();
};

}  // namespace Velmoor::App::VideoContents
