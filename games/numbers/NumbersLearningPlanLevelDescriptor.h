#pragma once
// A learning-plan level of the numbers game: the level whose ID is _id among the levels of the
// difficulty set for the child's age. The game's bundles are loaded first (they list the levels);
// then the level's own bundles are fetched once. A level not found in the set never gets ready.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "games/numbers/NumbersGameContent.h"
#include "games/numbers/NumbersGameState.h"
#include "shell/learningplan/LearningPlanLevelDescriptorBase.h"

namespace Velmoor::App::Numbers {

class NumbersLearningPlanLevelDescriptor final
    : public LearningPlan::LearningPlanLevelDescriptorForContentWithBundlesBase<NumbersGameContent,
                                                                                NumbersGameState> {
 public:
  NumbersLearningPlanLevelDescriptor() = default;

  Skills::Skill Icon() const override { return Skills::Skill::Math; }
  // "Numbers {0}" with _id.
  std::string Name() const override;
  bool LoadBundlesForLevel() override;
  std::shared_ptr<AppStateBase> StartLevel(Base::Action<> onCompleted,
                                           std::shared_ptr<AppStateBase> existingState) override;

  const Platform::Ref<NumbersLevelBase>& FoundLevel() const noexcept { return _level; }

  // The document's field: a numbers level ID.
  std::int32_t _id = 0;

 private:
  // The level of _id in the set for the child's age; none when absent.
  Platform::Ref<NumbersLevelBase> FindLevel();

  Platform::Ref<NumbersLevelBase> _level;
  std::optional<BundleQueryState> _bundleLevelQuery;
};

}  // namespace Velmoor::App::Numbers
