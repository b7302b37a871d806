#pragma once
// A learning-plan level of the band game: one melody (_melodyIndex, over the whole location of
// the level) of the level _level points at. Every call asks anew whether all of the content's
// location bundles are on the device and requests their download when they are not; the run
// reports true after a correct repetition, false after a wrong one or the back button.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/engine/assets/AssetReference.h"
#include "games/band/RockbandGameContent.h"
#include "games/band/RockbandGameState.h"
#include "shell/learningplan/LearningPlanLevelDescriptorBase.h"

namespace Velmoor::App::Rockband {

class RockbandLearningPlanLevelDescriptor final
    : public LearningPlan::LearningPlanLevelDescriptorForContentWithBundlesBase<RockbandGameContent,
                                                                                RockbandGameState> {
 public:
  RockbandLearningPlanLevelDescriptor() = default;

  Skills::Skill Icon() const override { return Skills::Skill::Logic; }
  // "Rockband " + the reference's name.
  std::string Name() const override;
  bool LoadBundlesForLevel() override;
  std::shared_ptr<AppStateBase> StartLevel(Base::Action<> onCompleted,
                                           std::shared_ptr<AppStateBase> existingState) override;

  // The document's fields.
  Quarn::Engine::AssetReference<RockBandLevel> _level;
  std::int32_t _melodyIndex = 0;
};

}  // namespace Velmoor::App::Rockband
