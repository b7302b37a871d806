#pragma once
// What the colouring module asks of the rest of the app beyond its game-content base: the asset
// manager (a room's bundles, the localized bundles, a plan picture's level bundle, unloading the
// game's bundles), the root UI (the gallery view, the toolbar and the redraw-or-view window made
// from their templates, the screen fades, the shell's background music) and the music channel.
// The state, the gallery and the plan levels find it in the service container's Permanent layer,
// where the start-up puts the app's, ArtgameNeighbours (FindArtgameNeighbours).

#include <memory>
#include <string>

#include "base/Delegate.h"
#include "framework/core/services/IService.h"
#include "framework/engine/sound/AudioInfo.h"
#include "platform/engine/GameObject.h"
#include "shell/content/IContentWithBundles.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Platform {
class AudioClip;
}

namespace Velmoor::App {
class SelectableLevel;
}

namespace Velmoor::App::Artgame {

class ArtgameGameContent;

class IArtgameNeighbours : public virtual Quarn::Service::IService {
 public:
  using BundleQueryState = Brisola::Funvale::AssetBundles::BundleQueryState;
  using EntryPtr = Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry::Ptr;

  ~IArtgameNeighbours() override = default;

  // ---- bundles ----
  // The room's own bundle and the dependencies it needs; not downloaded without the manager.
  virtual BundleQueryState GetBundlesQueryForLevel(const SelectableLevel& level,
                                                   ArtgameGameContent& content, bool useCache) = 0;
  // Fetches the room's bundles that are not on the device.
  virtual void ForceLoadDependedBundles(const SelectableLevel& level,
                                        ArtgameGameContent& content) = 0;
  // The entry of a cached or shipped bundle, loaded into memory; none (logged unless
  // `omitWarning`) when it is not on the device.
  virtual EntryPtr GetLastCachedBundleAndLoadIfNeeded(const std::string& bundleName,
                                                      bool omitWarning) = 0;
  // The bundle named so with the dependencies the content's level filter keeps; a query that
  // is not downloaded and holds nothing when the catalogue has no such bundle.
  virtual BundleQueryState GetLevelBundleTreeQuery(const std::string& bundleName,
                                                   ArtgameGameContent& content) = 0;
  virtual BundleQueryState UpdateQuery(const BundleQueryState& query) = 0;
  virtual void StartDownloadQuery(const BundleQueryState& query) = 0;
  virtual void UnloadGameContentBundles(ArtgameGameContent& content) = 0;

  // ---- root UI ----
  // A copy of the template in the root UI's usual panel; none without the root UI or template.
  virtual Platform::Ref<Platform::GameObject> CreateForm(
      const Platform::Ref<Platform::GameObject>& formTemplate) = 0;
  // Without the root UI each callback runs at once.
  virtual void FadeInAll(Base::Action<> onCovered, bool independent) = 0;
  virtual void FadeOutAll(Base::Action<> onUncovered, bool independent) = 0;
  virtual void FadeInAndOut(Base::Action<> onCovered, Base::Action<> onUncovered,
                            bool independent) = 0;
  virtual void EnableBackgroundSound(float volume) = 0;

  // ---- music ----
  // The clip looped on the music channel; an empty handle without the sound player or clip.
  virtual Quarn::Sound::AudioInfo PlayMusic(const Platform::Ref<Platform::AudioClip>& clip) = 0;
};

// The app's neighbours from the Permanent service layer; none before the start-up made them.
std::shared_ptr<IArtgameNeighbours> FindArtgameNeighbours();

}  // namespace Velmoor::App::Artgame
