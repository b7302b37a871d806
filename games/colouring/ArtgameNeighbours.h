#pragma once
// The app's side of the colouring module: the asset manager, the root UI controller and the
// sound player. Each step does nothing (or gives none) when its service is missing; a fade
// without the root UI calls its callbacks at once. The one file of the module that reaches the
// shell's singletons; made at start-up into the Permanent layer (its StartAttribute) under
// IArtgameNeighbours.

#include "framework/core/services/ServiceBase.h"
#include "games/colouring/IArtgameNeighbours.h"

namespace Velmoor::App::Artgame {

class ArtgameNeighbours final : public Quarn::Service::ServiceBase, public IArtgameNeighbours {
 public:
  ArtgameNeighbours() = default;

  BundleQueryState GetBundlesQueryForLevel(const SelectableLevel& level,
                                           ArtgameGameContent& content, bool useCache) override;
  void ForceLoadDependedBundles(const SelectableLevel& level, ArtgameGameContent& content) override;
  EntryPtr GetLastCachedBundleAndLoadIfNeeded(const std::string& bundleName,
                                              bool omitWarning) override;
  BundleQueryState GetLevelBundleTreeQuery(const std::string& bundleName,
                                           ArtgameGameContent& content) override;
  BundleQueryState UpdateQuery(const BundleQueryState& query) override;
  void StartDownloadQuery(const BundleQueryState& query) override;
  void UnloadGameContentBundles(ArtgameGameContent& content) override;

  Platform::Ref<Platform::GameObject> CreateForm(
      const Platform::Ref<Platform::GameObject>& formTemplate) override;
  void FadeInAll(Base::Action<> onCovered, bool independent) override;
  void FadeOutAll(Base::Action<> onUncovered, bool independent) override;
  void FadeInAndOut(Base::Action<> onCovered, Base::Action<> onUncovered,
                    bool independent) override;
  void EnableBackgroundSound(float volume) override;

  Quarn::Sound::AudioInfo PlayMusic(const Platform::Ref<Platform::AudioClip>& clip) override;
};

}  // namespace Velmoor::App::Artgame
