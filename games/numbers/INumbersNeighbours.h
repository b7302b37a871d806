#pragma once
// What the numbers module asks of the rest of the app beyond its game-content base: the asset
// manager (a level's bundle query, its download behind the loading overlay, the level's depended
// bundles, unloading the game's bundles) and the root UI (the level view, the screen fades with
// and without the circle, the music and the close sound). The state and its plan levels find it
// in the service container's Permanent layer, where the start-up puts the app's,
// NumbersNeighbours.

#include <functional>
#include <memory>

#include "base/Delegate.h"
#include "framework/core/services/IService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Bounds.h"
#include "platform/render/Camera.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Velmoor::App {
class StandardLoadingViewController;
}

namespace Velmoor::App::Numbers {

class NumbersGameContent;
class NumbersLevelBase;
class NumbersViewInformer;

class INumbersNeighbours : public virtual Quarn::Service::IService {
 public:
  using BundleQueryState = Brisola::Funvale::AssetBundles::BundleQueryState;

  ~INumbersNeighbours() override = default;

  // The level's own bundle and the dependencies it needs; not downloaded without the manager.
  virtual BundleQueryState GetBundlesQueryForLevel(const NumbersLevelBase& level,
                                                   NumbersGameContent& content, bool useCache) = 0;
  // The query as it stands now.
  virtual BundleQueryState UpdateQuery(const BundleQueryState& query) = 0;
  // Downloads behind the closable standard loading overlay (made in `view` when it holds none);
  // a failure shows the check-connection window over it. `onCompleted` runs once it is done.
  virtual void StartDownloadQueryWithLoadingScreen(
      const BundleQueryState& query, std::shared_ptr<StandardLoadingViewController>& view,
      std::function<void()> onCompleted) = 0;
  // Fetches the level's bundles that are not on the device.
  virtual void ForceLoadDependedBundles(const NumbersLevelBase& level,
                                        NumbersGameContent& content) = 0;
  // Loads the game's bundles (which lists the levels found in them).
  virtual void LoadBundles(NumbersGameContent& content) = 0;
  virtual void UnloadGameContentBundles(NumbersGameContent& content) = 0;

  // A copy of the view template in the root UI's usual panel; none without the root UI or when
  // the template holds no view.
  virtual Platform::Ref<NumbersViewInformer> CreateView(
      const Platform::Ref<Platform::GameObject>& viewTemplate) = 0;
  // Lifts the full-screen fade.
  virtual void FadeOutAll() = 0;
  // Covers the screen with a circle closing on `worldBounds` as `camera` sees them; `onFaded`
  // runs once covered (at once without the root UI).
  virtual void FadeInAllWithCircleEffect(const Platform::Ref<Platform::Camera>& camera,
                                         const Platform::Bounds& worldBounds,
                                         Base::Action<> onFaded) = 0;
  virtual void EnableBackgroundSound(float volume) = 0;
  virtual void PlayCloseSound() = 0;
};

}  // namespace Velmoor::App::Numbers
