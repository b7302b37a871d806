#pragma once
// What the alphabet module asks of the rest of the app beyond its game-content base: the asset
// manager's bundles (the common bundle and its configuration, the letter bundles' states and
// downloads, unloading), the root UI (the game's view, the screen fade, the music and the close
// sound) and unloading the game scene. The state and its plan levels find it in the service
// container's Permanent layer, where the start-up puts the app's, AlphabetNeighbours (the level
// flow has its own, IAlphabetFlowNeighbours).

#include <string>
#include <vector>

#include "base/Delegate.h"
#include "framework/core/services/IService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Velmoor::App::Alphabet {

class AlphabetCommonBundleConfig;
class AlphabetGameContent;
class AlphabetViewInformer;

class IAlphabetNeighbours : public virtual Quarn::Service::IService {
 public:
  using EntryPtr = Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry::Ptr;
  using BundleState = Brisola::Funvale::AssetBundles::DependedBundlesLoadState;

  ~IAlphabetNeighbours() override = default;

  // The catalogue entry of that name, loaded into memory; none (logged) when it is not on the
  // device.
  virtual EntryPtr LoadBundle(const std::string& bundleName) = 0;
  // The common configuration from the bundle (the built-in resource without one); none (logged)
  // when missing.
  virtual Platform::Ref<AlphabetCommonBundleConfig> LoadCommonBundleConfig(
      const EntryPtr& bundle) = 0;
  // The game's catalogue entries, in catalogue order.
  virtual std::vector<EntryPtr> GameBundles(AlphabetGameContent& content) = 0;
  // The bundle with its dependencies.
  virtual BundleState BundleTreeState(const EntryPtr& bundle, bool useCache) = 0;
  virtual void ForceDownloadBundle(const EntryPtr& bundle) = 0;
  virtual void UnloadLevelBundles(AlphabetGameContent& content) = 0;
  // A frame later, every loaded bundle of the game.
  virtual void UnloadGameBundles(AlphabetGameContent& content) = 0;

  // A copy of the view template in the root UI's usual panel; none without the root UI or when
  // the template holds no view.
  virtual Platform::Ref<AlphabetViewInformer> CreateView(
      const Platform::Ref<Platform::GameObject>& viewTemplate) = 0;
  // Lifts the full-screen fade.
  virtual void UncoverScreen() = 0;
  virtual void EnableBackgroundSound(float volume) = 0;
  virtual void PlayCloseSound() = 0;

  // Unloads the scene; `onUnloaded` runs once it is gone.
  virtual void UnloadScene(const Platform::Scene& scene, Base::Action<> onUnloaded) = 0;
};

}  // namespace Velmoor::App::Alphabet
