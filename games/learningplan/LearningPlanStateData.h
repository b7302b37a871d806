#pragma once
// The learning plan's saved progress, per child: where the cat marker stands and how far the
// plan is unlocked (levels before Level count as completed, levels after it are locked). Both
// are flat level indices; a save from a longer plan may hold indices past the end, which readers
// clamp for indexing while the save keeps them.

#include <cstdint>

#include "shell/app/widgets/data/DataBase.h"

namespace Velmoor::App::LearningPlan {

class LearningPlanStateData final : public Rarerar::Data::DataBase {
 public:
  std::int32_t CatPosition = 0;
  std::int32_t Level = 0;
};

}  // namespace Velmoor::App::LearningPlan
