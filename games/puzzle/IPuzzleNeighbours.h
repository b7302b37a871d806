#pragma once
// What the puzzle module asks of the rest of the app beyond its game-content base: the asset
// manager (a level's bundle query and its download, the game's bundles, unloading the level and
// game bundles) and the root UI (the game view, the screen fade, the menu music and the close
// sound). The state, the board and the plan levels find it in the service container's Permanent
// layer, where the start-up puts the app's, PuzzleNeighbours.

#include "framework/core/services/IService.h"
#include "platform/engine/GameObject.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Velmoor::App::Puzzle {

class PuzzleGameContent;
class PuzzleLevel;
class PuzzleViewInformer;

class IPuzzleNeighbours : public virtual Quarn::Service::IService {
 public:
  using BundleQueryState = Brisola::Funvale::AssetBundles::BundleQueryState;

  ~IPuzzleNeighbours() override = default;

  // The level's own bundle and the dependencies it needs.
  virtual BundleQueryState GetBundlesQueryForLevel(const PuzzleLevel& level,
                                                   PuzzleGameContent& content, bool useCache) = 0;
  virtual void StartDownload(const BundleQueryState& query) = 0;
  // Loads the game's bundles (which lists the levels found in them).
  virtual void LoadBundles(PuzzleGameContent& content) = 0;
  virtual void UnloadLevelContentBundles(PuzzleGameContent& content) = 0;
  virtual void UnloadGameContentBundles(PuzzleGameContent& content) = 0;

  // A copy of the view template in the root UI's usual panel; none without the root UI or when
  // the template holds no view.
  virtual Platform::Ref<PuzzleViewInformer> CreateView(
      const Platform::Ref<Platform::GameObject>& viewTemplate) = 0;
  virtual void FadeOutAll() = 0;
  virtual void EnableBackgroundSound(float volume) = 0;
  virtual void DisableBackgroundSound() = 0;
  virtual void PlayCloseSound() = 0;
};

}  // namespace Velmoor::App::Puzzle
