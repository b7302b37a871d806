#pragma once
// The learning plan's content descriptor: a bundled game whose levels are not loaded with it. It
// registers the plan's saved progress with the account, stored at its save file.

#include "shell/content/BundledGameContent.h"

namespace Velmoor::App::LearningPlan {

class LearningPlanGameContent final : public BundledGameContent {
 public:
  LearningPlanGameContent() = default;

  bool LoadLevelsWithGame() const override { return false; }
  void RegisterContentData(FunvaleAccount& account) override;
};

}  // namespace Velmoor::App::LearningPlan
