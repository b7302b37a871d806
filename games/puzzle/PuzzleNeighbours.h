#pragma once
// The app's side of the puzzle module: the asset manager and the root UI controller. Each step
// does nothing (or gives none) when its service is missing. The one file of the module that
// reaches the shell's singletons; made at start-up into the Permanent layer (its StartAttribute)
// under IPuzzleNeighbours.

#include "framework/core/services/ServiceBase.h"
#include "games/puzzle/IPuzzleNeighbours.h"

namespace Velmoor::App::Puzzle {

class PuzzleNeighbours final : public Quarn::Service::ServiceBase, public IPuzzleNeighbours {
 public:
  PuzzleNeighbours() = default;

  BundleQueryState GetBundlesQueryForLevel(const PuzzleLevel& level, PuzzleGameContent& content,
                                           bool useCache) override;
  void StartDownload(const BundleQueryState& query) override;
  void LoadBundles(PuzzleGameContent& content) override;
  void UnloadLevelContentBundles(PuzzleGameContent& content) override;
  void UnloadGameContentBundles(PuzzleGameContent& content) override;
  Platform::Ref<PuzzleViewInformer> CreateView(
      const Platform::Ref<Platform::GameObject>& viewTemplate) override;
  void FadeOutAll() override;
  void EnableBackgroundSound(float volume) override;
  void DisableBackgroundSound() override;
  void PlayCloseSound() override;
};

}  // namespace Velmoor::App::Puzzle
