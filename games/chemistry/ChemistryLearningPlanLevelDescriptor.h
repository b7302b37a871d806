#pragma once
// A learning-plan level of the chemistry game: one element's experiment (_level, a reference to
// the element's level asset in the game's bundle). Loading first has the content load its bundles
// (which lists the levels they bring) until the element is found by its asset name, then builds
// the tree of the element's own bundle with the content's level filter once, asking for the
// download of what is missing at that moment, and refreshes it on later calls. The level starts
// the chemistry state as a plan sub-state (it opens on the table) and opens the experiment with
// StartMiniGame: a catch is reported 1.5 s later, a back at once, each behind the fade. An element
// that cannot be found counts as left without completion. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "framework/engine/assets/AssetReference.h"
#include "games/chemistry/ChemistryGameContent.h"
#include "games/chemistry/ChemistryGameState.h"
#include "shell/learningplan/LearningPlanLevelDescriptorBase.h"

namespace Velmoor::App::Chemistry {

class ChemistryLearningPlanLevelDescriptor final
    : public LearningPlan::LearningPlanLevelDescriptorForContentWithBundlesBase<
          ChemistryGameContent, ChemistryGameState> {
 public:
  static constexpr float CompletedExitDelay = 1.5f;

  ChemistryLearningPlanLevelDescriptor() = default;

  Skills::Skill Icon() const override { return Skills::Skill::Science; }
  // "Chemistry " + the reference's name.
  std::string Name() const override;
  bool LoadBundlesForLevel() override;
  std::shared_ptr<AppStateBase> StartLevel(Base::Action<> onCompleted,
                                           std::shared_ptr<AppStateBase> existingState) override;

  const Platform::Ref<ChemistryLevel>& FoundLevel() const noexcept { return _chemistryLevel; }
  const std::optional<BundleQueryState>& LevelBundleQuery() const noexcept {
    return _levelBundleQuery;
  }

  // The document's field.
  Quarn::Engine::AssetReference<ChemistryLevel> _level;

 private:
  // The first of the content's levels whose asset name is the reference's; none when absent.
  Platform::Ref<ChemistryLevel> FindLevel(const ChemistryGameContent& content) const;

  Platform::Ref<ChemistryLevel> _chemistryLevel;
  std::optional<BundleQueryState> _levelBundleQuery;
};

}  // namespace Velmoor::App::Chemistry
