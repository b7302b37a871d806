#pragma once
// What the bedtime stories module asks of the rest of the app beyond its game-content base: the
// asset manager (a story's bundle query and download, unloading the game's bundles), the root UI
// (the forms made from the game's templates, the screen fades, the menu's background sound) and
// the music channel. The state, the carousel and the story player find it in the service
// container's Permanent layer, where the start-up puts the app's, BedtimeStoriesNeighbours
// (FindBedtimeStoriesNeighbours). Without it each step does nothing (a fade calls back at once).

#include <functional>
#include <memory>

#include "base/Delegate.h"
#include "framework/core/services/IService.h"
#include "framework/engine/sound/AudioInfo.h"
#include "platform/engine/GameObject.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Platform {
class AudioClip;
}

namespace Velmoor::App::BedtimeStories {

class BedtimeStoriesGameContent;

class IBedtimeStoriesNeighbours : public virtual Quarn::Service::IService {
 public:
  using BundleQueryState = Brisola::Funvale::AssetBundles::BundleQueryState;
  using EntryPtr = Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry::Ptr;

  ~IBedtimeStoriesNeighbours() override = default;

  // ---- bundles ----
  // The story's header bundle with the dependencies the content's level filter keeps (its own
  // bundle); none without the asset manager.
  virtual std::optional<BundleQueryState> GetStoryBundleQuery(
      const EntryPtr& storyBundle, BedtimeStoriesGameContent& content) = 0;
  virtual BundleQueryState UpdateQuery(const BundleQueryState& query) = 0;
  // Offline: the check-connection window instead.
  virtual void StartDownloadQueryWithConnectionCheck(const BundleQueryState& query,
                                                     std::function<void()> onCompleted) = 0;
  virtual void UnloadGameContentBundles(BedtimeStoriesGameContent& content) = 0;
  virtual void UnloadLevelContentBundles(BedtimeStoriesGameContent& content) = 0;

  // ---- root UI ----
  // A copy of the template in the root UI's Foreground panel (a plain copy without the root UI).
  virtual Platform::Ref<Platform::GameObject> CreateForegroundForm(
      const Platform::Ref<Platform::GameObject>& formTemplate) = 0;
  virtual void FadeInAll(Base::Action<> onCovered) = 0;
  virtual void FadeOutAll() = 0;
  virtual void FadeInAndOut(Base::Action<> onCovered) = 0;
  virtual void EnableBackgroundSound(float volume) = 0;
  virtual void DisableBackgroundSound() = 0;

  // ---- music ----
  // The clip looped on the music channel; an empty handle without the sound player or clip.
  virtual Quarn::Sound::AudioInfo PlayMusic(const Platform::Ref<Platform::AudioClip>& clip) = 0;
};

// The app's neighbours from the Permanent service layer; none before the start-up made them.
std::shared_ptr<IBedtimeStoriesNeighbours> FindBedtimeStoriesNeighbours();

}  // namespace Velmoor::App::BedtimeStories
