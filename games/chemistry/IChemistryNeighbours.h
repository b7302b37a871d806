#pragma once
// What the chemistry game asks of the rest of the app beyond its game-content base: the running
// chemistry state, the root UI (a form made from a template, the fade, the menu music) and the
// asset manager (catalogue entries, the bundle queries of an element and their downloads,
// unloading the game's bundles). Found in the service container's Permanent layer, where the
// start-up puts the app's ChemistryNeighbours (FindChemistryNeighbours). Without it the game
// still runs on what it has: no element bundle counts as downloaded and nothing is fetched.

#include <functional>
#include <memory>
#include <string>

#include "framework/core/services/IService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Bounds.h"
#include "shell/content/IContentWithBundles.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Platform {
class Camera;
}

namespace Velmoor::App {
class SelectableLevel;
class StandardLoadingViewController;
}  // namespace Velmoor::App

namespace Velmoor::App::Chemistry {

class ChemistryGameContent;
class ChemistryGameState;

class IChemistryNeighbours : public virtual Quarn::Service::IService {
 public:
  using BundleQueryState = Brisola::Funvale::AssetBundles::BundleQueryState;
  using EntryPtr = std::shared_ptr<IContentWithBundles::Entry>;

  ~IChemistryNeighbours() override = default;

  // The chemistry state that runs now; none outside the game.
  virtual ChemistryGameState* RunningState() = 0;

  // A copy of the template in the root UI's usual panel; none without the root UI or template.
  virtual Platform::Ref<Platform::GameObject> CreateForm(
      const Platform::Ref<Platform::GameObject>& formTemplate) = 0;
  // The full-screen fade in and out, independent of the time scale; without a root UI both
  // steps run at once.
  virtual void FadeInAndOut(std::function<void()> onFadedIn, std::function<void()> onFadedOut) = 0;
  virtual void EnableBackgroundSound(float volume) = 0;
  // The screen covered by the circle closing on `worldBounds` as `worldCamera` sees them (the
  // plain fade when the root UI has no UI camera), then `onFadedIn`; FadeOutAll uncovers it.
  // Without a root UI `onFadedIn` runs at once.
  virtual void FadeInAllWithCircleEffect(const Platform::Ref<Platform::Camera>& worldCamera,
                                         const Platform::Bounds& worldBounds,
                                         std::function<void()> onFadedIn) = 0;
  virtual void FadeOutAll() = 0;

  // The catalogue's entry of that name; none when absent.
  virtual EntryPtr GetBundleEntry(const std::string& bundleName) = 0;
  // The element's own bundle and the dependencies the content's level filter keeps (not from
  // the cache); a level without a bundle of its own gives a query that is downloaded.
  virtual BundleQueryState GetBundlesQueryForLevel(const SelectableLevel& level,
                                                   ChemistryGameContent& content) = 0;
  // The bundle's tree (itself and its dependencies) that the checker accepts.
  virtual BundleQueryState GetBundleTreeQuery(const EntryPtr& entry,
                                              const BundleChecker& checker) = 0;
  virtual BundleQueryState UpdateQuery(const BundleQueryState& query) = 0;
  // Queues the query's missing bundles, in the background, without callbacks.
  virtual void StartDownloadQuery(const BundleQueryState& query) = 0;
  // The same while the internet is reachable (true); offline the check-connection window
  // instead (false).
  virtual bool StartDownloadQueryWithConnectionCheck(const BundleQueryState& query) = 0;
  // Forces the download of the entry's dependencies that the checker accepts and that are not
  // on the device.
  virtual void ForceLoadDependedBundles(const EntryPtr& entry, const BundleChecker& checker) = 0;
  // Behind the standard loading overlay (made in `overlay` when it holds none), closeable by
  // hand, its error closing when the connection returns; `onCompleted` once downloaded.
  virtual void StartDownloadQueryWithLoadingScreen(
      const BundleQueryState& query, std::shared_ptr<StandardLoadingViewController>& overlay,
      std::function<void()> onCompleted) = 0;
  virtual void UnloadGameContentBundles(ChemistryGameContent& content) = 0;
};

// The app's neighbours from the Permanent service layer; none before the start-up made them.
std::shared_ptr<IChemistryNeighbours> FindChemistryNeighbours();

}  // namespace Velmoor::App::Chemistry
