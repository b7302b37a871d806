#pragma once
// The app's side of the alphabet module: the asset manager, the root UI controller and the scene
// loader. Each step does nothing (or gives none) when its service is missing. The one file of the
// module that reaches the shell's singletons; made at start-up into the Permanent layer (its
// StartAttribute) under IAlphabetNeighbours.

#include <string>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "games/alphabet/IAlphabetNeighbours.h"

namespace Velmoor::App::Alphabet {

class AlphabetNeighbours final : public Quarn::Service::ServiceBase, public IAlphabetNeighbours {
 public:
  AlphabetNeighbours() = default;

  EntryPtr LoadBundle(const std::string& bundleName) override;
  Platform::Ref<AlphabetCommonBundleConfig> LoadCommonBundleConfig(const EntryPtr& bundle) override;
  std::vector<EntryPtr> GameBundles(AlphabetGameContent& content) override;
  BundleState BundleTreeState(const EntryPtr& bundle, bool useCache) override;
  void ForceDownloadBundle(const EntryPtr& bundle) override;
  void UnloadLevelBundles(AlphabetGameContent& content) override;
  void UnloadGameBundles(AlphabetGameContent& content) override;
  Platform::Ref<AlphabetViewInformer> CreateView(
      const Platform::Ref<Platform::GameObject>& viewTemplate) override;
  void UncoverScreen() override;
  void EnableBackgroundSound(float volume) override;
  void PlayCloseSound() override;
  void UnloadScene(const Platform::Scene& scene, Base::Action<> onUnloaded) override;
};

}  // namespace Velmoor::App::Alphabet
