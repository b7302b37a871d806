#pragma once
// A learning-plan level of the puzzle: the level whose asset name is the reference's name. The
// game's bundles are loaded first (they list the levels); then the level's own bundles are asked
// for at every load until they are on the device. A level not found never gets ready. Main
// thread only.

#include <memory>
#include <string>

#include "framework/engine/assets/AssetReference.h"
#include "games/puzzle/PuzzleGameContent.h"
#include "games/puzzle/PuzzleGameState.h"
#include "shell/learningplan/LearningPlanLevelDescriptorBase.h"

namespace Velmoor::App::Puzzle {

class PuzzleLearningPlanLevelDescriptor final
    : public LearningPlan::LearningPlanLevelDescriptorForContentWithBundlesBase<PuzzleGameContent,
                                                                                PuzzleGameState> {
 public:
  PuzzleLearningPlanLevelDescriptor() = default;

  Skills::Skill Icon() const override { return Skills::Skill::Logic; }
  // "Puzzle " + the reference's name.
  std::string Name() const override;
  bool LoadBundlesForLevel() override;
  std::shared_ptr<AppStateBase> StartLevel(Base::Action<> onCompleted,
                                           std::shared_ptr<AppStateBase> existingState) override;

  const Platform::Ref<PuzzleLevel>& FoundLevel() const noexcept { return _puzzleLevel; }

  // The document's field.
  Quarn::Engine::AssetReference<PuzzleLevel> _level;

 private:
  Platform::Ref<PuzzleLevel> _puzzleLevel;
};

}  // namespace Velmoor::App::Puzzle
