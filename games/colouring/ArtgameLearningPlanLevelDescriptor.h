#pragma once
// A learning-plan level of the colouring game: one picture (Image) of one room (_level, a
// reference to the room's level asset in its bundle). The room's bundle with the dependencies
// the content's level filter keeps is fetched once; the level starts the colouring state as a
// plan sub-state, finds the first room whose asset name is the reference's, and opens the
// picture empty. When the child leaves (or, the picture finished, once it waits for taps) the
// screen is covered; at full cover the drawing's completed flag is read, the drawing is
// destroyed and the plan hears the result. A room or picture that cannot be opened counts as
// left without completion. Main thread only.

#include <optional>
#include <string>

#include "framework/engine/assets/AssetReference.h"
#include "games/colouring/ArtgameGameContent.h"
#include "games/colouring/ArtgameGameState.h"
#include "shell/learningplan/LearningPlanLevelDescriptorBase.h"

namespace Velmoor::App::Artgame {

class ArtgameDrawingController;

class ArtgameLearningPlanLevelDescriptor final
    : public LearningPlan::LearningPlanLevelDescriptorForContentWithBundlesBase<ArtgameGameContent,
                                                                                ArtgameGameState> {
 public:
  ArtgameLearningPlanLevelDescriptor() = default;

  Skills::Skill Icon() const override { return Skills::Skill::Creativity; }
  // "Artgame " + the reference's name + " " + Image.
  std::string Name() const override;
  bool LoadBundlesForLevel() override;
  std::shared_ptr<AppStateBase> StartLevel(Base::Action<> onCompleted,
                                           std::shared_ptr<AppStateBase> existingState) override;

  const std::optional<BundleQueryState>& LevelBundleQueryState() const noexcept {
    return _levelBundleQueryState;
  }

  // The document's fields.
  Quarn::Engine::AssetReference<ArtgameSelectableLevel> _level;
  std::string Image;

 private:
  // The room of the running state whose asset name is the reference's; none when absent.
  Platform::Ref<ArtgameSelectableLevel> FindRoom(const ArtgameGameState& state) const;

  std::optional<BundleQueryState> _levelBundleQueryState;
};

}  // namespace Velmoor::App::Artgame
